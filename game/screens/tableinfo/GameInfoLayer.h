// An empty pop-up for information: a plain panel that the back key or a tap outside closes.
#pragma once

#include "ui/kit/ModalLayer.h"

/// Not in the registry: whoever makes one adds it to a scene.
class GameInfoLayer : public ModalLayer {
public:
    static GameInfoLayer* createGameInfoLayer() { return engine::make<GameInfoLayer>(); }

    void onEnter() override;
    void backButton() override { removeFromParent(); }
};
