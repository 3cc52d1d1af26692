/*
 * Keeps a text and its style, and sets them as a picture. A setter that affects the layout stores
 * its value and then calls layOut(), which also sizes the node, so drawing only replays the
 * picture. Colour and opacity live in the node and can change without a new layout.
 */
#include "engine/scene/Label.h"

#include "engine/graphics/Canvas.h"
#include "engine/text/TextLayout.h"

namespace engine {

Label* Label::create(std::string text, std::string font, float size, Color color) {
    return create(std::move(text), {.font = std::move(font), .size = size, .color = color});
}

Label* Label::create(std::string text, TextStyle style) {
    return make<Label>(std::move(text), std::move(style));
}

Label::Label(std::string text, TextStyle style) : _text(std::move(text)) {
    setAnchorPoint(anchor::kCenter);
    // Must come before the style is moved away. setStyle() ignores the alpha, so a later style
    // leaves the opacity alone.
    setOpacity(style.color.a);
    setStyle(std::move(style));
}

void Label::setString(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    layOut();
}

void Label::setStyle(TextStyle style) {
    _style = std::move(style);
    Node::setColor(_style.color);
    layOut();
}

TextStyle Label::getStyle() const {
    TextStyle style = _style;
    // setColor() changes the node's colour but not the stored style, so the current one is read
    // back, at full alpha.
    style.color = getColor();
    return style;
}

void Label::setFont(std::string font) {
    _style.font = std::move(font);
    layOut();
}

void Label::setFontSize(float size) {
    _style.size = size;
    layOut();
}

void Label::setDimensions(float width, float height) {
    _style.width = width;
    _style.height = height;
    layOut();
}

void Label::setMaxLineWidth(float width) {
    _style.maxLineWidth = width;
    layOut();
}

void Label::setAlignment(Align align) {
    setAlignment(align, _style.valign);
}

void Label::setAlignment(Align align, VAlign valign) {
    _style.align = align;
    _style.valign = valign;
    layOut();
}

void Label::setShrinkToFit(bool shrink) {
    _style.shrinkToFit = shrink;
    layOut();
}

void Label::layOut() {
    SetText text = setText(_text, _style);
    _lineCount = text.lineCount;
    _picture = std::move(text.picture);
    _pictureBox = text.pictureBox;
    // Comes last, so that onSizeChanged() finds the new picture and line count.
    setContentSize(text.size);
}

void Label::draw(Canvas& canvas) {
    if (_picture)
        canvas.draw(_picture, _pictureBox);
}

} // namespace engine
