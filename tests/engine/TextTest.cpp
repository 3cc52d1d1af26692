/*
 * Checks how labels measure, wrap, align and shrink text, which fonts they fall back on, and how
 * broken UTF-8 is made printable. Most checks need no drawing, since a label knows its size and
 * line count as soon as it is made. Where the position of the ink matters, a frame is captured and
 * its pixels are searched.
 */
#include "EngineTest.h"

#include "engine/text/Utf8.h"

namespace engine {
namespace {

using Text = EngineTest;

TEST_F(Text, ALabelIsMeasuredAtOnceWhateverItsFont) {
    Label* label = Label::create("Chips", "NoSuchFamily", 20);
    const Size size = label->getContentSize();
    EXPECT_FALSE(size.empty());
    label->setFontSize(40);
    EXPECT_NEAR(label->getWidth(), 2 * size.width, 2);
    // A box exactly as wide as the text must not wrap it through rounding.
    label->setDimensions(label->getWidth(), 0);
    EXPECT_EQ(label->getLineCount(), 1);

    ASSERT_TRUE(base::writeFileAtomically(assets / "broken.ttf", "no font"));
    // A file that is no font gives the same size as an unknown family, so both end in the same
    // substitute.
    EXPECT_EQ(Label::create("Chips", "broken.ttf", 20)->getContentSize(), size);
    EXPECT_EQ(Label::create("", "", 20)->getContentSize(), Size());
}

TEST_F(Text, LinesWrapAtSpacesAndInsideWordsThatAreTooLong) {
    // Room for four letters and a point to spare. Nine letters without a space therefore break
    // into 4 + 4 + 1, three lines, while spaces at a line's end count neither for wrapping nor for
    // the width.
    const float limit = Label::create("mmmm", "", 20)->getWidth() + 1;
    const std::pair<const char*, int> cases[] = {
        {"mmmm", 1}, {"mmm mmm", 2}, {"m m mmmm", 2}, {"mmmmmmmmm", 3}, {"m\n\nm", 3}, {"mmmm    ", 1},
    };
    for (const auto& [text, lines] : cases) {
        const Label* label = Label::create(text, {.maxLineWidth = limit});
        EXPECT_EQ(label->getLineCount(), lines) << text;
        EXPECT_LE(label->getWidth(), limit) << text;
    }
    // No letter fits into one point, yet a line takes at least one, so the text ends after three
    // lines.
    EXPECT_EQ(Label::create("€€€", {.width = 1})->getLineCount(), 3);
}

TEST_F(Text, ShrunkenAndAlignedTextStaysInItsBox) {
    // Returns the bounds of the bright pixels, relative to the top left of the label's box, with y
    // running down. It fits boxes 100 high: from 760 such a box reaches 860, which is 100 below
    // the top of a screen 960 high. The search covers a margin around the box, so ink that leaves
    // it is found too.
    const auto inkBox = [&](const std::string& text, TextStyle style) {
        screen->removeAllChildren();
        screen->add(Label::create(text, style), {.at = {100, 760}, .anchor = anchor::kBottomLeft});
        const Image frame = stage.capture();
        PixelRect ink;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                if (frame.getPixel(x, y).r > 100)
                    ink = ink.united({x - 100, y - 100, 1, 1});
        return ink;
    };
    const PixelRect corner =
        inkBox("H", {.width = 200, .height = 100, .align = Align::Right, .valign = VAlign::Bottom});
    EXPECT_NEAR(corner.x + corner.width, 198, 3);
    EXPECT_NEAR(corner.y + corner.height, 95, 3);

    const PixelRect shrunk = inkBox("one two three four five six seven eight nine ten",
                                    {.size = 60, .width = 200, .height = 100, .shrinkToFit = true});
    // A rectangle equals its intersection with the box only if it lies wholly inside.
    EXPECT_EQ(shrunk.intersection({0, 0, 200, 100}), shrunk);
    EXPECT_GE(stage.find<Label>()->getLineCount(), 3);
}

TEST_F(Text, ATextOfAnyExtentIsDrawnInBoundedMemory) {
    // Some hundred thousand points each way.
    auto* label = Label::create(std::string(3000, 'W') + std::string(3000, '\n') + "W", "any.ttf", 60);
    // At this scale a hundred thousand points shrink to 200, so the text is in view and really has
    // to be drawn.
    stage.show(label)->setScale(0.002f);
    EXPECT_TRUE(stage.draw());
}

TEST_F(Text, ACharacterThatTheFontLacksComesFromAFallback) {
    const std::filesystem::path system = "/usr/share/fonts/truetype/dejavu";
    std::filesystem::create_directories(assets / "fonts/fallback");
    std::filesystem::copy(system / "DejaVuSansMono.ttf", assets / "fonts/mono.ttf");
    std::filesystem::copy(system / "DejaVuSans-Bold.ttf", assets / "fonts/fallback/bold.ttf");
    const auto width = [](const char* text, const char* font) { return Label::create(text, font, 50)->getWidth(); };
    // Equal widths for i and n show that the copied monospaced font is in use, not a substitute.
    EXPECT_NEAR(width("iiii", "mono.ttf"), width("nnnn", "mono.ttf"), 1);
    // The Hebrew letters are as wide as in the bold font, so they come from the fallback folder.
    EXPECT_EQ(width("וווו", "mono.ttf"), width("וווו", "fallback/bold.ttf"));
    EXPECT_NE(width("וווו", "mono.ttf"), width("nnnn", "mono.ttf"));
}

TEST(Utf8, BadBytesBecomeTheReplacementCharacter) {
    // Besides cut and stray bytes, these include an overlong form and a surrogate, which UTF-8
    // forbids. In the last case the null and the carriage return vanish and the tab becomes a
    // space.
    const std::pair<std::string, std::string> cases[] = {
        {"añ€😀", "añ€😀"},      {"a\xE2\x82", "a��"}, {"\xC0\xAF", "�"},
        {"\xED\xA0\x80", "�"}, {"\xFFz", "�z"},      {std::string("a\0\r\tb", 5), "a b"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(utf8::printable(text), shown);
}

} // namespace
} // namespace engine
