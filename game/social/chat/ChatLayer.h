// The chat window at the table.
#pragma once

#include "engine/scene/Layer.h"

class ChatLayer : public engine::Layer {
public:
    static ChatLayer* createLayer(const std::string& jid, bool closeAfterSend);
};
