/*
 * Builds a modal sheet from a Content and lays it over the scenes. The constructor stacks the
 * badge, the paragraphs, the list and the buttons in one column of fixed width, measures it once,
 * and shrinks the sheet if the screen is too small. Buttons, list rows and the back key all end in
 * close(), which takes the box away first and then runs the function of the choice, once at most.
 * Texts can be replaced while the box is open, but the layout isn't done again.
 */
#include "desktop/plugins/SimulationBox.h"

#include "desktop/plugins/RoundedBox.h"
#include "engine/host/View.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Control.h"

#include <utility>

namespace desktop {
namespace {

using namespace engine;

constexpr char kBoldFont[] = "Gudea-Bold.ttf";
constexpr char kTextFont[] = "helvetica.ttf";

// A light sheet, so that nobody takes it for one of the game's own dark pop-ups.
constexpr Color kShade{0, 0, 0, 170};
constexpr Color kSheet{250, 249, 245};
constexpr Color kInk{29, 33, 41};
constexpr Color kFaintInk{96, 104, 112};
constexpr Color kBadge{255, 226, 148};
constexpr Color kBadgeInk{112, 72, 8};
constexpr Color kPlainFace{226, 229, 228};
constexpr Color kListFace{226, 236, 247};
constexpr Color kConfirmFace{33, 105, 179};
constexpr Color kPressedTint{205, 205, 205};

// The widths follow from this one: with the padding on both sides the sheet is 476 + 2 * 32 = 540
// wide before any scaling.
constexpr float kInnerWidth = 476;
constexpr float kPadding = 32;
constexpr float kSheetRadius = 24;
constexpr float kButtonRadius = 14;
constexpr float kButtonHeight = 68;
constexpr float kListRowHeight = 56;
constexpr Vec2 kButtonInset{16, 5};
constexpr float kGap = 18;
constexpr float kListGap = 8;
constexpr Size kBadgeSize{168, 34};
/// Of the screen, at most.
constexpr float kLargestShare = 0.94f;

constexpr float kTitleSize = 36;
constexpr float kTextSize = 26;
constexpr float kNoteSize = 20;
constexpr float kBadgeTextSize = 19;

// Null for an empty text, which makeColumn() then drops together with its gap.
Label* makeParagraph(const std::string& text, const char* font, float size, Color color) {
    if (text.empty())
        return nullptr;
    return Label::create(text,
                         {.font = font, .size = size, .color = color, .width = kInnerWidth, .align = Align::Center});
}

Node* makeBadge() {
    // A radius of half the height makes both ends full half circles.
    Node* badge = make<RoundedBox>(kBadgeSize, kBadgeSize.height / 2, kBadge);
    badge->add(Label::create("SIMULATION", kBoldFont, kBadgeTextSize, kBadgeInk), {.at = badge->getCenter()});
    return badge;
}

/// Stacks the rows, the first on top. Null rows are left out.
Node* makeColumn(std::vector<Node*> rows, float gap) {
    // Nulls come from empty paragraphs and from an empty list. They must go before the loop, which
    // reads the height of what it is given.
    std::erase(rows, nullptr);
    if (rows.empty())
        return nullptr;
    Node* column = Node::create();
    // Starting one gap below zero puts the lowest row at 0 and leaves no gap over the top one. Two
    // list rows of 56 with a gap of 8 go to 0 and 64, and the height ends at 120.
    float height = -gap;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        column->add(*row, {.at = {kInnerWidth / 2, height + gap}, .anchor = anchor::kBottom});
        height += gap + (*row)->getHeight();
    }
    column->setContentSize({kInnerWidth, height});
    return column;
}

} // namespace

// The overlay holds the box, so the caller should use the pointer only while the box is open.
SimulationBox* SimulationBox::show(Content content) {
    return scenes().getOverlay()->add(make<SimulationBox>(std::move(content)));
}

SimulationBox::SimulationBox(Content content) {
    swallowTouches();
    // The function is copied, because `content` is gone when the key is pressed. The key goes
    // through close() like a tap on the dismiss button.
    addBackKeyListener([this, dismissed = content.dismiss.chosen] { close(dismissed); });
    add(ColorLayer::create(kShade));

    std::vector<Node*> list;
    for (const Choice& choice : content.list)
        list.push_back(makeButton(choice, {kInnerWidth, kListRowHeight}, kListFace, kInk));
    // Kept for setText(). It stays null when the box is made without a text, and setText() then
    // does nothing.
    _text = makeParagraph(content.text, kTextFont, kTextSize, kInk);
    Node* column = makeColumn({makeBadge(), makeParagraph(content.title, kBoldFont, kTitleSize, kInk), _text,
                               makeParagraph(content.note, kTextFont, kNoteSize, kFaintInk), makeColumn(list, kListGap),
                               makeButtonRow(content)},
                              kGap);

    const Size screen = visibleSize();
    const Size size{kInnerWidth + 2 * kPadding, column->getHeight() + 2 * kPadding};
    // The tighter of the two directions decides, and 1 as a limit keeps a large screen from
    // enlarging the sheet. On a screen 480 wide, the width alone gives 480 * 0.94 / 540, about
    // 0.84. The column is a child of the sheet and shrinks with it.
    const float scale =
        std::min({1.0f, screen.width * kLargestShare / size.width, screen.height * kLargestShare / size.height});
    add(make<RoundedBox>(size, kSheetRadius, kSheet), {.at = screen.center(), .scale = scale})
        ->add(column, {.at = {kPadding, kPadding}});
}

Node* SimulationBox::makeButton(const Choice& choice, Size size, Color face, Color ink) {
    Control* button = make<Control>();
    button->setContentSize(size);
    Node* box = button->add(make<RoundedBox>(size, kButtonRadius, face), {.at = size.center()});
    button->add(Label::create(choice.text, {.font = kBoldFont,
                                            .size = kTextSize,
                                            .color = ink,
                                            .width = size.width - 2 * kButtonInset.x,
                                            .height = size.height - 2 * kButtonInset.y,
                                            .align = Align::Center,
                                            .valign = VAlign::Center,
                                            .shrinkToFit = true}),
                {.at = size.center()});
    // Only the face is tinted, not the label. Any phase but Began and Moved restores the colour,
    // so a cancelled touch doesn't leave the button looking held.
    button->onTouch([box, face](Node*, TouchPhase phase) {
        const bool held = phase == TouchPhase::Began || phase == TouchPhase::Moved;
        box->setColor(held ? face * kPressedTint : face);
    });
    // `chosen` is copied, since the Choice belongs to a Content that doesn't outlive the
    // constructor.
    button->onClick([this, chosen = choice.chosen] { close(chosen); });
    return button;
}

Node* SimulationBox::makeButtonRow(const Content& content) {
    // The text decides, not the function: a confirm choice without a text gets no button. Two
    // buttons are (476 - 18) / 2 = 229 wide each; a lone one takes the full 476.
    const bool both = !content.confirm.text.empty();
    const Size size{both ? (kInnerWidth - kGap) / 2 : kInnerWidth, kButtonHeight};
    Node* row = Node::create({kInnerWidth, kButtonHeight});
    row->add(makeButton(content.dismiss, size, kPlainFace, kInk), {.anchor = anchor::kBottomLeft});
    if (both) {
        row->add(makeButton(content.confirm, size, kConfirmFace, color::kWhite),
                 {.at = {kInnerWidth, 0}, .anchor = anchor::kBottomRight});
    }
    return row;
}

// The rows above and below were placed by the height of the first text and don't move here.
void SimulationBox::setText(const std::string& text) {
    if (_text)
        _text->setString(text);
}

void SimulationBox::close(const std::function<void()>& then) {
    // A tap and a countdown may both want to close the box; the first one wins and the other's
    // function is dropped.
    if (std::exchange(_closed, true))
        return;
    const std::function<void()> function = then; // Removal may end the tick that owns `then`.
    // Removal comes before the call, so the function may show another box. From here on the box
    // itself may be gone, and only the local copy is used.
    removeFromParent();
    if (function)
        function();
}

} // namespace desktop
