/*
 * Changes of texture go through setTextureKeepingSize(), which refuses null and then leaves the
 * old one; setTexture() adds the size, and the factories turn a refusal into a null result.
 * Drawing asks the virtual getPicture(), so NineSlice only has to supply another picture there:
 * one stretched to the content size and kept until the picture, size or insets change.
 */
#include "engine/scene/Sprite.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/ImagePicture.h"

namespace engine {

Sprite* Sprite::create(std::string_view picture) {
    return create(findTexture(picture));
}

Sprite* Sprite::create(TexturePtr texture) {
    Sprite* sprite = create();
    return sprite->setTexture(std::move(texture)) ? sprite : nullptr;
}

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite::Sprite() {
    setAnchorPoint(anchor::kCenter);
}

bool Sprite::setPicture(std::string_view picture) {
    return setTexture(findTexture(picture));
}

bool Sprite::setTexture(TexturePtr texture) {
    if (!setTextureKeepingSize(std::move(texture)))
        return false;
    setContentSize(_texture->getSize());
    return true;
}

bool Sprite::setTextureKeepingSize(TexturePtr texture) {
    if (!texture)
        return false;
    _texture = std::move(texture);
    return true;
}

std::string Sprite::getPictureName() const {
    return _texture ? _texture->getName() : std::string();
}

PicturePtr Sprite::getPicture() {
    return _texture ? _texture->getPicture() : nullptr;
}

void Sprite::draw(Canvas& canvas) {
    // A negative extent mirrors the picture, so the start has to move to the opposite side for it
    // to cover the same box.
    if (PicturePtr picture = getPicture())
        canvas.draw(std::move(picture),
                    {pointAt(_flippedX, _flippedY), getContentSize().scaled(_flippedX ? -1 : 1, _flippedY ? -1 : 1)});
}

NineSlice* NineSlice::create(std::string_view picture) {
    NineSlice* slice = create();
    return slice->setPicture(picture) ? slice : nullptr;
}

NineSlice* NineSlice::create(std::string_view picture, Size size) {
    NineSlice* slice = create(picture);
    if (slice)
        slice->setContentSize(size);
    return slice;
}

NineSlice* NineSlice::create() {
    return make<NineSlice>();
}

void NineSlice::setInsets(Insets insets) {
    _insets = insets;
    // getPicture() doesn't compare insets, so clearing the source is what makes it stretch anew.
    _source = nullptr;
}

PicturePtr NineSlice::getPicture() {
    PicturePtr whole = Sprite::getPicture();
    if (!whole || !_sliced || getContentSize() == getTexture()->getSize())
        return whole;
    if (whole != _source || getContentSize() != _stretchedSize) {
        _source = whole;
        _stretchedSize = getContentSize();
        // The cast isn't checked: a texture shown in slices must yield an ImagePicture.
        _stretched = nineSlicePicture(std::static_pointer_cast<const ImagePicture>(whole), _insets, _stretchedSize);
    }
    return _stretched;
}

} // namespace engine
