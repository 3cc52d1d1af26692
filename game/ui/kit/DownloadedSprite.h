// The picture that a download has brought.
#pragma once

#include "engine/scene/Sprite.h"

namespace ulmek {
struct UResponse;
}

/// Null unless the download succeeded and is a picture.
engine::Sprite* downloadedSprite(const ulmek::UResponse* response);
