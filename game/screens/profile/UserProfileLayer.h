// A player's profile.
#pragma once

#include "engine/scene/Layer.h"

struct PlayerInfo;

class UserProfileLayer : public engine::Layer {
public:
    static UserProfileLayer* createUserProfileLayer(const PlayerInfo* player, bool isMe);
};
