// The invite screen.
#pragma once

#include "engine/scene/Layer.h"

class InviteLayer : public engine::Layer {
public:
    static InviteLayer* createInvite();
    void animateToShow(bool show);
};
