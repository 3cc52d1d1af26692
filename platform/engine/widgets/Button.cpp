/*
 * Draws the image button, the check box and the slider from their current state, and turns touches
 * into changes of the last two. Button keeps a face for each state and lets states without a
 * picture share the normal one. CheckBox flips when a touch ends. Slider keeps only a percentage,
 * from which it derives the ball's place and the length of the fill, and handleTouch() works back
 * from a finger's place to that percentage.
 */
#include "engine/widgets/Button.h"

#include "engine/widgets/ControlFace.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Color kPressedTint{205, 205, 205};
constexpr Color kDisabledTint{150, 150, 150};
constexpr int kFullPercent = 100;

// A missing texture counts as empty, so the controls can still be laid out.
Size sizeOf(const TexturePtr& texture) {
    return texture ? texture->getSize() : Size();
}

Rect centredOn(Vec2 center, Size size) {
    return {center - size.center(), size};
}

} // namespace

Button* Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    auto* button = make<Button>();
    button->setPictures(normal, pressed, disabled);
    return button;
}

Button* Button::create(std::string_view normal, Callback click) {
    return create(normal, std::string_view(), std::move(click));
}

Button* Button::create(std::string_view normal, std::string_view pressed, Callback click) {
    // The empty third name picks the overload that takes only pictures.
    Button* button = create(normal, pressed, std::string_view());
    button->onClick(std::move(click));
    return button;
}

// All states start with the same face, so none is null before setPictures() is called.
Button::Button() : _normal(NineSlice::create()), _pressedFace(_normal), _disabledFace(_normal) {}

void Button::setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    // Must be asked before the normal face is replaced, since it compares the button with the old
    // picture. A button set to exactly that picture's size counts as having none of its own.
    const bool hasOwnSize = getContentSize() != sizeOf(_normal->getTexture());
    const auto faceOrNormal = [&](std::string_view picture) {
        NineSlice* face = picture == normal ? nullptr : NineSlice::create(picture);
        return face ? face : _normal.get();
    };
    // Comes before the other two, which fall back on the new normal face.
    _normal = faceOf(normal);
    _pressedFace = faceOrNormal(pressed);
    _disabledFace = faceOrNormal(disabled);
    if (!hasOwnSize)
        setContentSize(_normal->getContentSize());
}

Label* Button::setTitle(std::string text, std::string font, float size, Color color) {
    removeChild(_title);
    const TextStyle style{.font = std::move(font), .size = size, .color = color, .align = Align::Center};
    _title = add(Label::create(std::move(text), style), {.at = getCenter()});
    return _title;
}

void Button::draw(Canvas& canvas) {
    NineSlice* face = !isEnabled() ? _disabledFace : isPressed() ? _pressedFace : _normal;
    const Color stateTint = !isEnabled() ? kDisabledTint : isPressed() ? kPressedTint : color::kWhite;
    // Set at each drawing, so faces that setPictures() has replaced since need no care of their
    // own.
    face->setSliced(_sliced);
    // Only the normal picture is tinted; a picture made for the state already shows it. Comparing
    // pointers works because states without one share the normal face.
    drawFace(canvas, *face, getContentSize(), face == _normal ? stateTint : color::kWhite);
}

void Button::onSizeChanged() {
    if (_title)
        _title->setPosition(getCenter());
}

CheckBox* CheckBox::create(std::string_view box, std::string_view mark, Callback changed) {
    auto* checkBox = make<CheckBox>();
    checkBox->_box = findTexture(box);
    checkBox->_mark = findTexture(mark);
    checkBox->setContentSize(sizeOf(checkBox->_box));
    checkBox->onClick(std::move(changed));
    return checkBox;
}

std::string CheckBox::getPictureName() const {
    // Empty when the texture for the current state is missing.
    const TexturePtr& shown = _checked ? _mark : _box;
    return shown ? shown->getName() : std::string();
}

void CheckBox::draw(Canvas& canvas) {
    if (_box)
        canvas.draw(_box->getPicture(), {{}, getContentSize()});
    // The mark keeps its own size, while the box stretches with the control.
    if (_mark && _checked)
        canvas.draw(_mark->getPicture(), centredOn(getCenter(), _mark->getSize()));
}

void CheckBox::handleTouch(TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Ended)
        _checked = !_checked;
}

Slider* Slider::create(std::string_view bar, std::string_view fill, std::string_view ball) {
    return make<Slider>(bar, fill, ball);
}

Slider::Slider(std::string_view bar, std::string_view fill, std::string_view ball)
    : _bar(faceOf(bar)), _fill(faceOf(fill)), _ball(findTexture(ball)) {
    setContentSize(_bar->getContentSize());
}

void Slider::setPercent(int percent) {
    _percent = std::clamp(percent, 0, kFullPercent);
}

bool Slider::hitTest(Vec2 worldPoint) const {
    // The ball is centred on its place, so at 0 and 100 % half of it lies beyond the bar and must
    // still be within reach.
    return containsWorldPoint(worldPoint) || ballBox().contains(toLocal(worldPoint));
}

Rect Slider::ballBox() const {
    return centredOn(pointAt(static_cast<float>(_percent) / kFullPercent, 0.5f), sizeOf(_ball));
}

void Slider::draw(Canvas& canvas) {
    drawFace(canvas, *_bar, getContentSize());
    // The fill ends under the ball's centre: at 25 % of a width of 200, it is 50 wide.
    drawFace(canvas, *_fill, {ballBox().center().x, getHeight()});
    if (_ball)
        canvas.draw(_ball->getPicture(), ballBox());
}

void Slider::handleTouch(TouchPhase phase, const Touch& touch) {
    // A cancelled touch leaves the last percentage in place. The width is checked because it
    // divides below.
    if (phase == TouchPhase::Cancelled || !isEnabled() || getWidth() <= 0)
        return;
    // At a width of 200, x = 62 gives 0.31 and so 31 %. A finger beyond either end gives 0 or 100.
    const float part = std::clamp(toLocal(touch.location).x / getWidth(), 0.0f, 1.0f);
    const int percent = static_cast<int>(std::lround(part * kFullPercent));
    // Stored before the callback runs, so getPercent() already agrees with its argument. Moves
    // within the same whole percentage call nothing.
    if (std::exchange(_percent, percent) == percent)
        return;
    if (const auto changed = _changed) // A copy, since it may replace itself.
        changed(percent);
}

} // namespace engine
