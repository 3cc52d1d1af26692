// Tells of chips that have arrived.
#pragma once

#include "engine/scene/Layer.h"

class MoneyUpdateLayer : public engine::Layer {
public:
    static MoneyUpdateLayer* createMoneyUpdateLayer(const std::string& message, bool win);
};
