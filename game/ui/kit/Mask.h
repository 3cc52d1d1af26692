// Round clipping, for avatars.
#pragma once

#include "engine/scene/Clipping.h"
#include "sdk/Singleton.h"

class Mask : public ulmek::Singleton<Mask> {
public:
    /// Shows its children inside a circle about its origin. It starts at the middle of the screen.
    engine::ClippingNode* getCircularMask(int radius);
};

/// Cuts `picture` to a disc of that diameter about the returned node's origin, and scales it to the same width.
engine::ClippingNode* roundPicture(engine::Node* picture, float diameter);

/// Puts `picture`, cut round, into the middle of a ring-shaped `frame`, and returns the node that cuts it.
engine::ClippingNode* addRoundAvatar(engine::Node* frame, engine::Node* picture, int z = 0);
