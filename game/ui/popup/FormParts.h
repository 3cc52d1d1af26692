// Pieces that several forms of the pop-up are built from.
#pragma once

#include "engine/scene/Sprite.h"

namespace ulmek {
struct UResponse;
}

/// As high as its picture.
engine::NineSlice* stretchedTo(float width, std::string_view picture);

/// Null unless the download succeeded and is a picture.
engine::Sprite* downloadedSprite(const ulmek::UResponse* response);

/// Scales `node` so that its longer side is `side` long, and returns it.
engine::Node* fittedInto(float side, engine::Node* node);

/// Stores that the player's request for the form of that user default has been met.
void clearClickedFlag(const char* key);
