// Nodes that show a picture: whole, or stretched in nine slices.
#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Anchored at its centre. A picture's name is that of a loaded sheet's frame, of an asset, or a full path.
class Sprite : public Node {
public:
    /// Null when the picture is missing.
    static Sprite* create(std::string_view picture);
    static Sprite* create(TexturePtr texture);
    /// Without a picture, of size zero.
    static Sprite* create();
    Sprite();

    /// Shows the picture and takes its size. A missing one changes nothing and gives false.
    bool setPicture(std::string_view picture);
    bool setTexture(TexturePtr texture);
    /// Shows the picture stretched to the size that the sprite has, as an avatar that arrives late is.
    bool setTextureKeepingSize(TexturePtr texture);
    const TexturePtr& getTexture() const { return _texture; }
    std::string getPictureName() const override;

    /// Mirrors the picture, not the children.
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }

    /// What fills the sprite's box; null without a texture.
    virtual PicturePtr getPicture();

protected:
    void draw(Canvas& canvas) override;

private:
    TexturePtr _texture;
    bool _flippedX = false;
    bool _flippedY = false;
};

/// Keeps its corners as they are when setContentSize() stretches it.
class NineSlice : public Sprite {
public:
    /// Null when the picture is missing.
    static NineSlice* create(std::string_view picture);
    static NineSlice* create(std::string_view picture, Size size);
    /// Without a picture, of size zero.
    static NineSlice* create();

    /// The borders that don't stretch, in points. All zero, as at first, means a third of the picture each.
    void setInsets(Insets insets);
    /// Off, it stretches like a plain sprite.
    void setSliced(bool sliced) { _sliced = sliced; }

    PicturePtr getPicture() override;

private:
    Insets _insets;
    bool _sliced = true;
    /// `_stretched` was made from this picture for this size.
    PicturePtr _source;
    Size _stretchedSize;
    PicturePtr _stretched;
};

} // namespace engine
