#include "BridgeTest.h"

#include "sdk/device/GameHelper.h"
#include "sdk/device/GameHooks.h"
#include "stage/Stage.h"

namespace test {
namespace {

using GameHelperTest = BridgeTest;

TEST_F(GameHelperTest, ChipsLoseTheFirstCountryCodeOnly) {
    EXPECT_EQ(GameHelper::getChipsInFormat(5), "0") << "Java has no formatter";
    javaSide->define({java::kNumberFormatter, "formatNumber", kTextToText}, [](const java::Arguments& arguments) {
        return "US$" + java::at<std::string>(arguments, 0) + "US";
    });
    EXPECT_EQ(GameHelper::getChipsInFormat(5'000'000'000), "$5000000000US");
}

TEST_F(GameHelperTest, NamesAreShortenedByCharactersValidOrNot) {
    const std::tuple<std::string, int, std::string> cases[] = {
        {"abcdefghij", 8, "abcdef.."},
        {"abcdefgh", 8, "abcdefgh"},
        {"é😀漢ab", 5, "é😀漢ab"},
        {"é😀漢abc", 5, "é😀漢.."},
        {"ab\xF0\x9F", 4, "ab\xF0\x9F"},
        {"\x80\x80\x80\x80\x80\x80", 4, "\x80\x80.."},
        {"\xE2xyz\xFF", 4, "\xE2x.."},
        {"abc", 1, "."},
        {"abc", -1, ""},
        {"", 0, ""},
    };
    for (const auto& [text, length, shortened] : cases)
        EXPECT_EQ(GameHelper::getTrimmedStringWithRange(text, length), shortened) << text;
}

TEST_F(GameHelperTest, DeepLinksAreRecognisedAnywhereButOnlyInLowerCase) {
    EXPECT_TRUE(GameHelper::isDeepLinkUrl("intent://x"));
    EXPECT_TRUE(GameHelper::isDeepLinkUrl("https://a.test/?to=ulmekvexlo://vexlo"));
    EXPECT_FALSE(GameHelper::isDeepLinkUrl("INTENT://x"));
}

TEST_F(GameHelperTest, AScreenshotIsSavedInTheProfile) {
    Stage stage;
    stage.show(engine::Node::create());
    GameHelper::captureScreenshot(hear("shot"), "shot.png");
    GameHelper::captureScreenshot(hear("shot"), "missing/shot.png");
    stage.step();
    EXPECT_THAT(heard, ElementsAre("shot yes " + (profile / "shot.png").string(), testing::StartsWith("shot no")));
    EXPECT_THAT(base::readFile(profile / "shot.png").value_or(""), HasSubstr("PNG"));
}

class TopMessageTest : public BridgeTest {
protected:
    TopMessageTest() {
        ulmek::setAppHooks({.isInBackground = [this] { return inBackground; }});
        javaSide->defineVoid(
            {java::kAppActivity, "showTopAnimatedNotificationWithMessage", "(Ljava/lang/String;)V"},
            [this](const java::Arguments& arguments) { shown += java::at<std::string>(arguments, 0); });
    }
    ~TopMessageTest() override { GameHelper::getInstance()->dropMessages(); }

    static void queue(std::initializer_list<const char*> texts) {
        for (const char* text : texts)
            GameHelper::getInstance()->showMessageNotification(text);
    }

    void queueInBackground() {
        inBackground = true;
        queue({"dropped"});
        inBackground = false;
    }

    Stage stage;
    bool inBackground = false;
    std::string shown;
};

TEST_F(TopMessageTest, EachHasThreeSeconds) {
    queue({"a", "", "b", "c"});
    stage.run(2.9);
    EXPECT_EQ(shown, "a");
    stage.run(3);
    EXPECT_EQ(shown, "ab");
    stage.run(0.3);
    EXPECT_EQ(shown, "abc");
    stage.run(4);
    queue({"d"});
    EXPECT_EQ(shown, "abcd");
}

TEST_F(TopMessageTest, TheBackgroundDropsThoseThatWaitButNoLaterOne) {
    queue({"a", "b"});
    queueInBackground();
    stage.run(4);
    EXPECT_EQ(shown, "a");

    queue({"c"});
    queueInBackground();
    queue({"d"});
    stage.run(4);
    EXPECT_EQ(shown, "acd");
}

} // namespace
} // namespace test
