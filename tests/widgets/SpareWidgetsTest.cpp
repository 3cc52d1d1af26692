/*
 * Checks three widgets on their own: a message box, a label and a page view. The message box runs
 * in a whole game, because it has to deal with the Back key and with taps on the screen behind it.
 * The others need only a bare stage with the asset folder set. Each test changes a widget through
 * its setters or by touch, then reads back its state or its place on the screen.
 */
#include "base/Files.h"
#include "game/Game.h"
#include "stage/Stage.h"
#include "ui/kit/Fonts.h"
#include "ui/widgets/MessageDialog.h"
#include "ui/widgets/PageViewExtension.h"
#include "ui/widgets/UlmekLabel.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

class SpareWidgets : public Test {
protected:
    SpareWidgets() { stage.useAssets(base::assetFolder()); }

    test::Stage stage;
    // Must stay below stage, which its initialiser uses. It runs before the constructor's body
    // sets the asset folder.
    Node* screen = stage.show(Layer::create());
};

TEST(MessageBox, ReportsItsClosingAndIsOnlyModalOnRequest) {
    test::Game game;
    Node* screen = game.show(ColorLayer::create(color::kGray));
    int tapsBehind = 0;
    screen->addTapListener([&] { ++tapsBehind; });
    std::vector<int> reports;
    const auto open = [&](MessageDialog::Callback callback) {
        std::string text;
        for (int i = 0; i < 12; ++i)
            text += "This message is too long for its box. ";
        // The weak pointer turns null when the box is destroyed, which is how the test sees that
        // it has closed.
        return Weak(screen->add(MessageDialog::create(text, "vexlo_moneyupdatepopup_lose.png", std::move(callback))));
    };

    Weak<MessageDialog> box = open({});
    game.snapshot("message-box");
    game.pressBack();
    game.tap(Vec2(5, 5));
    ASSERT_TRUE(box);
    game.tapPicture("zirn_close_btn.png");
    EXPECT_FALSE(box);

    box = open([&](CALL_BACK_TYPE type) { reports.push_back(type); });
    box->acceptTouches();
    game.tap(Vec2(5, 5));
    game.pressBack();
    EXPECT_FALSE(box);
    EXPECT_THAT(reports, ElementsAre(1));
    // The one tap went past the first box. The second box had been told to accept touches and kept
    // its tap to itself.
    EXPECT_EQ(tapsBehind, 1);
}

TEST_F(SpareWidgets, OnlyAPlainTextNeedsItsFontFile) {
    // Here true means plain ASCII, the empty text included. An accented letter or an invalid byte
    // gives false, and then a label is made even without the font file.
    const std::pair<const char*, bool> cases[] = {{"Ace 13", true}, {"", true}, {"café", false}, {"a\xff", false}};
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(UlmekLabel::checkIfUTF(text), plain) << text;
        EXPECT_EQ(UlmekLabel::createLabelWithTTF(text, "no such face", 20) == nullptr, plain) << text;
    }
}

TEST_F(SpareWidgets, ALabelKeepsItsLayoutThroughAChangeOfScript) {
    constexpr const char* kText = "mmmmm mmmmm mmmmm mmmmm";
    auto* label = screen->add(UlmekLabel::createLabelWithTTF(kText, font::kBold, 22.5f, {400, 0}));
    ASSERT_TRUE(label);
    // The fraction of the size is dropped, 22.5 to 22.
    EXPECT_EQ(label->getFontSize(), 22);
    label->setWidth(160);
    label->setHorizontalAlignment(Align::Right);
    label->setVerticalAlignment(VAlign::Bottom);
    label->setColor(color::kRed);
    EXPECT_EQ(label->getLineCount(), 4);
    label->setLineBreakWithoutSpace(true);
    // The four words took a line each. Broken anywhere, they fill three.
    EXPECT_EQ(label->getLineCount(), 3);

    // This size shows up in the style, as 21 below, but not in getFontSize.
    label->setLocalFontSize(21);
    EXPECT_EQ(label->getFontSize(), 22);
    // The other script and the way back must not lose any of the settings above.
    label->setString("नमस्ते");
    label->setString(kText);
    const TextStyle style = label->getStyle();
    EXPECT_EQ(std::tuple(style.size, style.width, style.align, style.valign, style.color, label->getLineCount()),
              std::tuple(21, 160, Align::Right, VAlign::Bottom, color::kRed, 3));
}

TEST_F(SpareWidgets, PagesStayWhereTheyArePut) {
    auto* view = screen->add(PageViewExtension::createExtension());
    Node* page = Node::create({300, 900});
    page->setPosition({40, 70});
    view->addPage(Node::create());
    view->addPage(page);
    view->setContentSize({300, 400});
    stage.drag({150, 50}, {50, 350});
    view->scrollToPage(1);
    stage.run(1);
    EXPECT_EQ(page->toWorld({}), Vec2(40, 70));
    view->movePages(-30);
    // Neither the drag nor scrollToPage has moved the page. Only movePages does, from 70 down to
    // 40.
    EXPECT_EQ(page->toWorld({}), Vec2(40, 40));
}

} // namespace
