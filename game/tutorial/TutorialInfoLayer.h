// One step's explanation.
#pragma once

#include "engine/scene/Layer.h"

enum class InfoType;

class TutorialInfoLayer : public engine::Layer {
public:
    static TutorialInfoLayer* createInfoLayer(const std::string& title, const std::string& text,
                                              std::function<void()> next, InfoType type, bool showPrev,
                                              std::function<void()> prev);
};
