// The lobby.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class MainScene : public engine::Layer {
public:
    static engine::Scene* createScene(bool showTutorialMode, bool fromStartup);
    bool getHouseSelection() const;
    void setCanProcessPlay(bool can);
    void startTutorialCompletedGame();
    void refreshUserProfile();
    void updateName(const std::string& name);
    void updateMoney();
    void refreshGiftButton();
    void updateGiftButtonCount();
    void updateRewardedVideoButton();
    void showFacebookButtonVisible(bool visible);
    void showAppleButtonVisible(bool visible);
};
