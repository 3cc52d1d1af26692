// The table on screen.
#pragma once

#include "engine/scene/Layer.h"

struct GameMsgStruct;
struct PlayerInfo;

class GamePlayLayer : public engine::Layer {
public:
    PlayerInfo* getPlayerInfo(const std::string& id) const;
    void showChatBubble(const GameMsgStruct& message);
    void flushSendMoveDataWithEarnAnimationStop();
};
