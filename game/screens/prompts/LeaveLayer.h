// Asks whether the player really wants to leave the table.
#pragma once

#include "engine/scene/Layer.h"

class LeaveLayer : public engine::Layer {
public:
    static LeaveLayer* createLeaveLayer(const std::string& tableId, const std::string& message, bool clearDeepLink);
};
