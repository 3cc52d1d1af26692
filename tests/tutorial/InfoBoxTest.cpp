// The step box by itself.
#include "base/Files.h"
#include "stage/Stage.h"
#include "tutorial/TutorialInfoLayer.h"
#include "ui/LayerManger.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class InfoBox : public testing::Test {
protected:
    InfoBox() {
        stage.useAssets(base::assetFolder());
        stage.show(Layer::create())->addTouchListener({.began = [this](Touch&) { return ++touchesUnder > 0; }});
    }

    static void open(const std::string& text, InfoType type, std::function<void()> next = {}) {
        LayerManger::getInstance()->showTutorialInfoLayer("Title", text, std::move(next), type, true, {});
    }

    test::Stage stage;
    int touchesUnder = 0;
};

TEST_F(InfoBox, ClosesAfterItsCallbackAndKeepsOnlyItsOwnTouches) {
    bool wasOpen = false;
    open("Text", InfoType::INFO_TEXT, [&] { wasOpen = stage.find<TutorialInfoLayer>(); });
    stage.tapText("Title");
    EXPECT_EQ(touchesUnder, 0);
    stage.tap({5, 5});
    EXPECT_EQ(touchesUnder, 1);

    stage.tapText("NEXT");
    EXPECT_TRUE(wasOpen);
    EXPECT_FALSE(stage.find<TutorialInfoLayer>());
    open("Text", InfoType::INFO_TEXT);
    stage.tapText("PRV");
    EXPECT_FALSE(stage.find<TutorialInfoLayer>());
}

TEST_F(InfoBox, GivesEveryLineItsBullet) {
    const std::pair<const char*, int> cases[] = {{"", 0}, {"a", 1}, {"a\n", 1}, {"a\n\nb", 3}};
    for (const auto& [text, bullets] : cases) {
        open(text, InfoType::INFO_BULLETS);
        EXPECT_EQ(std::ranges::count(stage.texts(), "* "), bullets) << text;
    }
}

TEST_F(InfoBox, StartsAtTheTopAndScrollsWhatCannotFit) {
    for (const int lines : {1, 30}) {
        open("First" + std::string(lines, '\n'), InfoType::INFO_BULLETS);
        const auto* view = stage.find<ScrollView>();
        EXPECT_NEAR(stage.findText("First")->getWorldBox().maxY(), view->getWorldBox().maxY(), 0.5);
        EXPECT_EQ(view->getMinOffset().y<0, lines> 1);
    }
}

} // namespace
