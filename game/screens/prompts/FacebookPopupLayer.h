// Offers the social login.
#pragma once

#include "engine/scene/Layer.h"

class FacebookPopupLayer : public engine::Layer {
public:
    static FacebookPopupLayer* createFbPopupLayer(const std::string& message);
};
