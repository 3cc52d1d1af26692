// Pieces that several forms of the pop-up are built from.
#pragma once

#include "engine/scene/Sprite.h"

/// As high as its picture.
engine::NineSlice* stretchedTo(float width, std::string_view picture);

/// Stores that the player's request for the form of that user default has been met.
void clearClickedFlag(const char* key);
