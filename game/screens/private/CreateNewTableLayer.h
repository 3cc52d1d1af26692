// The choices for a new private table: the players, the game and the stake.
#pragma once

#include "ui/kit/ModalLayer.h"

#include <vector>

namespace engine {
class Button;
class Label;
} // namespace engine

class CreateNewTableLayer : public ModalLayer {
public:
    static CreateNewTableLayer* createCreateNewTableLayer() { return engine::make<CreateNewTableLayer>(); }

    void onEnter() override;
    void onExit() override;
    void backButton() override;

    /// Chooses a mode.
    void playNowButtonPressed(int mode);
    void showSelected(int mode);
    void hideAllSelected();
    /// Chooses the level that the slider points at.
    void slideBarCB(int percent);
    static bool canCreateTable(int level);
    void createNowPressed();
    /// Offers the way to the chip shop.
    static void handleOutOfMoney();

private:
    void createBackground();
    void createItems();
    void fillContainerForButtons(engine::Node* container);
    engine::Button* createModeButton(int mode);
    /// Fills the panel from `top` down.
    void createStakeControls(float top);
    void showStake(const std::string& chipsPerPoint, bool allowed);

    int _selectedMode = 0;
    int _selectedLevel = 0;
    engine::Node* _panel = nullptr;
    std::vector<engine::Button*> _modeButtons;
    engine::Label* _stakeCaption = nullptr;
    engine::Label* _stakeValue = nullptr;
    engine::Button* _createButton = nullptr;
};
