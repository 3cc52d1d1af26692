// Asks a player who was away to come back to the table.
#pragma once

#include "ui/kit/ModalLayer.h"

/// The player can't dismiss it: it stays until the server has answered, or the deal has ended.
class IAmBackLayer : public ModalLayer {
public:
    static constexpr int kButtonTag = 7011;

    static IAmBackLayer* createIAmBackLayer() { return engine::make<IAmBackLayer>(); }

    void onEnter() override;
    void onExit() override;

private:
    void backButton() override {}
    void createBackground();
    void createButton();
    void iAmBackButtonPressed();

    engine::Node* _dimmer = nullptr;
};
