// The stretched pictures that controls draw themselves with.
#pragma once

#include "engine/graphics/Canvas.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// Never null: a missing picture gives a face that draws nothing.
inline NineSlice* faceOf(std::string_view picture) {
    NineSlice* face = NineSlice::create();
    face->setPicture(picture);
    return face;
}

inline void drawFace(Canvas& canvas, NineSlice& face, Size size, Color tint = color::kWhite) {
    face.setContentSize(size);
    if (PicturePtr picture = face.getPicture())
        canvas.draw(std::move(picture), {{}, size}, tint);
}

} // namespace engine
