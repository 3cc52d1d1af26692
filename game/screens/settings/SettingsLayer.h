// The lobby's sliding settings panel.
#pragma once

#include "engine/scene/Layer.h"

class SettingsLayer : public engine::Layer {
public:
    static SettingsLayer* createSettings();
    void animateToShow(bool show);
};
