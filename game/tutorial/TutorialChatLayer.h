// The presenter who offers the tutorial, and sees the player off after it.
#pragma once

#include "engine/scene/Layer.h"

class TutorialChatLayer : public engine::Layer {
public:
    static TutorialChatLayer* createTutorialChatLayer(bool flag);
};
