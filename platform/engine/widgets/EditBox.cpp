/*
 * Edits one line of UTF-8 text with a caret and draws it in a clipped box. beginEditing() makes
 * the box the input's text receiver, so typed text and keys arrive at insertText() and pressKey().
 * Their edits go through replaceRange(), which updates the label, moves the caret and then tells
 * the delegate. The caret is a byte offset that must lie on a character boundary, and its cached x
 * has to be measured again after a change of text, font or offset.
 */
#include "engine/widgets/EditBox.h"

#include "engine/host/Services.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/ControlFace.h"

namespace engine {
namespace {

constexpr float kPadding = 8;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr std::string_view kBlinkTick = "caret";
/// In characters, for a box without a limit of its own: the clipboard may hold a book.
constexpr std::size_t kLongestText = 1000;

std::string oneLine(std::string_view text) {
    std::string line = utf8::printable(text);
    std::erase(line, '\n');
    return line;
}

} // namespace

EditBox* EditBox::create(Size size, std::string_view background) {
    return make<EditBox>(size, background);
}

EditBox::EditBox(Size size, std::string_view background)
    : _background(faceOf(background)), _label(make<Label>()), _placeholder(make<Label>()) {
    setContentSize(size);
    _label->setAnchorPoint(anchor::kLeft);
    _placeholder->setAnchorPoint(anchor::kLeft);
    _placeholder->setColor(color::kGray);
}

EditBox::~EditBox() {
    releaseKeyboard();
}

void EditBox::setText(std::string text) {
    _text = oneLine(text);
    _label->setString(_text);
    moveCaret(_text.size());
}

void EditBox::setFont(const std::string& font, float size) {
    _label->setFont(font);
    _label->setFontSize(size);
    setPlaceholderFont(font, size);
    moveCaret(_caret);
}

void EditBox::setFontColor(Color color) {
    _label->setColor(color);
}

void EditBox::setPlaceholder(std::string text) {
    _placeholder->setString(std::move(text));
}

void EditBox::setPlaceholderFont(std::string font, float size) {
    _placeholder->setFont(std::move(font));
    _placeholder->setFontSize(size);
}

void EditBox::setPlaceholderColor(Color color) {
    _placeholder->setColor(color);
}

void EditBox::beginEditing() {
    if (std::exchange(_editing, true))
        return;
    _returnKeyPressed = false;
    input().setTextReceiver(this);
    // Needs _editing to be set already, or the caret would not start to blink.
    moveCaret(_text.size());
    if (_delegate)
        _delegate->editBoxEditingDidBegin(this);
}

void EditBox::stopEditing() {
    if (!_editing)
        return;
    // Taken before the delegate is called, which may let go of the box while endEditing() still
    // has to use it.
    FramePool::keep(this);
    releaseKeyboard();
    if (_delegate)
        _delegate->editBoxEditingDidEnd(this);
}

void EditBox::endEditing() {
    stopEditing();
    if (_delegate)
        _delegate->editBoxReturn(this);
}

void EditBox::releaseKeyboard() {
    _editing = false;
    unschedule(kBlinkTick);
    // Gives up only its own claim: another receiver may have taken the keyboard by now.
    if (input().getTextReceiver() == this)
        input().setTextReceiver(nullptr);
}

void EditBox::onExit() {
    releaseKeyboard();
}

void EditBox::handleTouch(TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Ended)
        beginEditing();
}

void EditBox::insertText(std::string_view text) {
    const std::string line = oneLine(text);
    const std::size_t limit = _maxLength > 0 ? _maxLength : kLongestText;
    std::size_t end = 0;
    // Counts characters while `end` advances in bytes, so the cut never splits one. With a limit
    // of 5 and 3 characters present, two more are taken and the rest is dropped.
    for (std::size_t length = utf8::length(_text); length < limit && end < line.size(); ++length)
        utf8::next(line, end);
    replaceRange(_caret, _caret, std::string_view(line).substr(0, end));
}

void EditBox::pressKey(Key key) {
    const std::size_t before = utf8::previous(_text, _caret);
    std::size_t after = _caret;
    // At the end of the text `after` stays at the caret, so Delete yields an empty range, which
    // replaceRange() ignores.
    if (after < _text.size())
        utf8::next(_text, after);

    switch (key) {
    case Key::Backspace:
        return replaceRange(before, _caret, {});
    case Key::Delete:
        return replaceRange(_caret, after, {});
    case Key::Left:
        return moveCaret(before);
    case Key::Right:
        return moveCaret(after);
    case Key::Home:
        return moveCaret(0);
    case Key::End:
        return moveCaret(_text.size());
    case Key::Paste:
        return insertText(getClipboardText());
    case Key::Enter:
        // Set before endEditing(), so the delegate can already read it in both of the calls that
        // follow.
        _returnKeyPressed = true;
        return endEditing();
    case Key::Back:
    case Key::None:
        return;
    }
}

// Takes byte offsets, `from` not above `to`. Backspace at 3 in "abcd" replaces 2 to 3 with
// nothing, which leaves "abd" and the caret at 2.
void EditBox::replaceRange(std::size_t from, std::size_t to, std::string_view text) {
    if (from == to && text.empty())
        return;
    _text.replace(from, to - from, text);
    _label->setString(_text);
    moveCaret(from + text.size());
    if (_delegate)
        _delegate->editBoxTextChanged(this, std::string(_text)); // A copy, since the delegate may set another.
}

void EditBox::moveCaret(std::size_t offset) {
    _caret = offset;
    _caretX = widthUpTo(offset);
    // Every move lights the caret and restarts its blink, so it stays visible while the player
    // types.
    _caretLit = true;
    unschedule(kBlinkTick);
    if (_editing)
        schedule(kBlinkTick, kBlinkSeconds, [this] { _caretLit = !_caretLit; });
}

float EditBox::widthUpTo(std::size_t offset) const {
    return Font::named(_label->getStyle().font).widthOf(_text.substr(0, offset)) * _label->getFontSize();
}

// In a box 200 wide with the caret 250 into the text, the left end lies at 200 - 8 - 2 - 250 =
// -60, which puts the caret at 190. Up to a caret at 182 the text rests at 8.
float EditBox::textLeft() const {
    // A long text slides left to keep the caret in sight.
    return _editing ? std::min(kPadding, getWidth() - kPadding - kCaretWidth - _caretX) : kPadding;
}

void EditBox::draw(Canvas& canvas) {
    drawFace(canvas, *_background, getContentSize());

    const Rect outerClip = canvas.state.clip;
    canvas.clipTo({kPadding / 2, 0, getWidth() - kPadding, getHeight()});
    // The labels are not children of the box, so the one that applies is placed, given the box's
    // global order and visited by hand.
    Label* shown = _text.empty() ? _placeholder : _label;
    shown->setPosition({textLeft(), getHeight() / 2});
    shown->setGlobalZOrder(getGlobalZOrder());
    shown->visit(canvas);
    if (_editing && _caretLit) {
        const float height = _label->getFontSize();
        canvas.fill({textLeft() + _caretX, (getHeight() - height) / 2, kCaretWidth, height}, _label->getColor());
    }
    canvas.state.clip = outerClip;
}

} // namespace engine
