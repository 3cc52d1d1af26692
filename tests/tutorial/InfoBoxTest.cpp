// The step box by itself.
#include "base/Files.h"
#include "stage/Stage.h"
#include "table/sprites/CardSprite.h"
#include "tutorial/TutorialInfoLayer.h"
#include "ui/LayerManger.h"

#include <gtest/gtest.h>
#include <span>

using namespace engine;

namespace {

class InfoBox : public testing::Test {
protected:
    InfoBox() {
        stage.useAssets(base::assetFolder());
        // A layer beneath the box counts the touches that get through to it. The count is above
        // zero after the increment, so the listener also claims each touch.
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
    // Looks for the box from inside the callback, which shows that NEXT calls back first and
    // closes afterwards.
    open("Text", InfoType::INFO_TEXT, [&] { wasOpen = stage.find<TutorialInfoLayer>(); });
    stage.tapText("Title");
    EXPECT_EQ(touchesUnder, 0);
    // A point in the corner, outside the box: this touch must pass through to the layer below,
    // unlike the one on the title.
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
    // A final line break adds no line, so "a\n" has one bullet, but an empty line in the middle
    // gets its own: "a\n\nb" has three.
    const std::pair<const char*, int> cases[] = {{"", 0}, {"a", 1}, {"a\n", 1}, {"a\n\nb", 3}};
    for (const auto& [text, bullets] : cases) {
        // Opened again without closing the last one. The counts hold only if the new box replaces
        // the old.
        open(text, InfoType::INFO_BULLETS);
        EXPECT_EQ(std::ranges::count(stage.texts(), "* "), bullets) << text;
    }
}

TEST_F(InfoBox, StartsAtTheTopAndScrollsWhatCannotFit) {
    for (const int lines : {1, 30}) {
        // With 30 line breaks there are 30 lines, as the last break starts none: "First" and 29
        // empty ones.
        open("First" + std::string(lines, '\n'), InfoType::INFO_BULLETS);
        const auto* view = stage.find<ScrollView>();
        EXPECT_NEAR(stage.findText("First")->getWorldBox().maxY(), view->getWorldBox().maxY(), 0.5);
        // A minimum offset below zero means there is something to scroll, expected for 30 lines
        // and not for one.
        EXPECT_EQ(view->getMinOffset().y<0, lines> 1);
    }
}

TEST_F(InfoBox, KeepsTheFullSizeAndScrollsATextTallerThanTheView) {
    using enum InfoType;
    const std::string lines[] = {"First", "Second", "Third", "Fourth", "Fifth", "Sixth", "Seventh", "Eighth"};
    std::string text = lines[0];
    for (const std::string& line : std::span(lines).subspan(1))
        text += "\n" + line;
    for (const InfoType type : {INFO_TEXT, INFO_BULLETS, INFO_QUEEN_EXAMPLE, INFO_JACK_EXAMPLE, INFO_PARAGRAPHS}) {
        SCOPED_TRACE(static_cast<int>(type));
        open(text, type);
        auto* view = stage.find<ScrollView>();
        // The text must scroll rather than shrink, so each label keeps size 30.
        for (const Label* label : stage.findAll<Label>(view))
            EXPECT_EQ(label->getFontSize(), 30) << label->getString();

        // Adds up the expected height from the parts: one label per line with bullets, otherwise a
        // single label, and in the two example types also a card and the "=" beneath or above it.
        float height = 0;
        if (type == INFO_BULLETS)
            for (const std::string& line : lines)
                height += stage.findText(line, view)->getHeight();
        else
            height = stage.findText(text, view)->getHeight();
        if (type == INFO_QUEEN_EXAMPLE || type == INFO_JACK_EXAMPLE)
            height += stage.find<CardSprite>(view)->getHeight() + stage.findText("=", view)->getHeight();
        // Stops here if the text fits, since the checks that follow would then prove nothing about
        // scrolling.
        ASSERT_GT(height, view->getHeight());
        EXPECT_FLOAT_EQ(view->getInnerSize().height, height);
        // "First" is a label of its own with bullets but just the beginning of a longer one in the
        // other types, hence the search by content.
        EXPECT_NEAR(stage.findTextContaining("First", view)->getWorldBox().maxY(), view->getWorldBox().maxY(), 0.5);
    }
}

} // namespace
