// The lobby: the choice of a game, the player's own corner, and the ways to the other screens.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "screens/lobby/GameTile.h"

#include <array>

namespace engine {
class Label;
class ProgressTimer;
} // namespace engine

/// Built anew for every return to it. The refreshing calls may come before it has entered the screen.
class MainScene : public engine::Layer {
public:
    // ---- Life on screen: MainScene.cpp

    /// A lobby that comes `fromStartup` starts the login.
    static engine::Scene* createScene(bool showTutorialMode, bool fromStartup);
    MainScene(bool showTutorialMode, bool fromStartup);
    ~MainScene() override;
    void onEnter() override;
    /// Quits, as the back key does.
    void backButton(engine::Node* sender);

    // ---- Choosing a game: MainSceneGames.cpp

    void playNowButtonPressed(engine::Node* sender, bool baazi, int players, TableType type);
    /// Cleared while a join is under way.
    void setCanProcessPlay(bool can) { _canProcessPlay = can; }
    /// Repeats the tap that the offer of the tutorial interrupted.
    void startTutorialCompletedGame();
    /// Dims the lobby, but for one tile that starts the tutorial.
    void createTutorialMode();
    /// The tiles straight on the background, from `top` down, in place of their panel. Returns the y under them.
    float createButtonScrollView(float top);

    // ---- The house mode: MainSceneHouses.cpp

    /// True for a fixed two houses.
    bool getHouseSelection() const { return _twoHouse; }

    // ---- The footer: MainSceneFooter.cpp

    void refreshUserProfile();
    void updateName(const std::string& name);
    void updateMoney();

    // ---- The buttons around the tiles: MainSceneButtons.cpp

    void showFacebookButtonVisible(bool visible);
    void showAppleButtonVisible(bool visible);
    void appleButtonPressed(engine::Node* sender);
    /// Free chips are always on offer.
    void updateRewardedVideoButton() {}

    // ---- Gifts: MainSceneGifts.cpp

    void refreshGiftButton();
    void showGiftBUtton();
    void hideGiftButton();
    void updateGiftButtonCount();
    void createGiftAnimation();

    // ---- The experience bar, which the lobby doesn't show: MainSceneExperience.cpp

    /// Once it is made, updateMoney() keeps it current.
    engine::Node* createProgressbar(int current, int target, engine::Size size);
    engine::Node* createCustomisedText(float width, const std::string& first, const std::string& second);

private:
    enum Tag {
        kProfileTag = 1,
        kSocialLoginTag = 2,
        kFreeChipsTag = 3,
        kGiftBadgeTag = 121,
        kLeaderBoardTag = 122,
        kGiftButtonTag = 123,
        kHouseTabTag = 124,
        kAppleLoginTag = 125,
        kSettingsTag = 643,
    };

    /// What shows while one house mode is chosen: both tabs, and that mode's info button.
    using HouseControls = std::array<engine::Node*, 3>;

    struct Experience {
        engine::Weak<engine::ProgressTimer> bar;
        engine::Weak<engine::Label> current;
        engine::Weak<engine::Label> target;
    };

    static void playClick();
    static float safeMargin();
    /// Null before the lobby is built.
    engine::Node* backgroundChild(Tag tag) const;

    void createBackground();
    /// The title. Returns its lower edge.
    float createItems();
    void checkNetwork();

    void createButtonView();
    engine::Button* bindTile(engine::Button* tile, GameChoice choice);
    void playTutorialPressed(engine::Node* sender, engine::Node* overlay);

    void createHouseTabs(engine::Node* strip);
    static engine::Node* getSpriteWithText(const std::string& text, const std::string& imageName);
    void houseSelections();
    void showHouseSelection(bool twoHouse);
    void twohouseDeSelection(engine::Node* sender);
    void multipehouseDeSelection(engine::Node* sender);
    void twohouseSelection(engine::Node*) {}
    void multipehouseSelection(engine::Node*) {}
    void twoInfoButtonPressed(engine::Node* sender);
    void mutipleInfoButtonPressed(engine::Node* sender);

    void createFooter();
    void acceptTouchesOnUserProfile(engine::Node* ring);
    void chipsButtonPressed(engine::Node* sender);
    void leaderBoardButtonPressed(engine::Node* sender);

    void createRateUs();
    void createTutorailButton();
    void createButtonsAboveFooter();
    void placeBesideSocialLogin(engine::Node* button, bool loginIsShown);
    void rateUsButtonSelector(engine::Node* sender);
    void tutorialButtonPressed(engine::Node* sender);
    void settingButtonPressed(engine::Node* sender);
    void facebookLoginButtonSelector(engine::Node* sender);
    void rewardedVideoButtonPressed(engine::Node* sender);

    void createGiftButton();
    void giftButtonSelector(engine::Node* sender);

    void updateExperience();

    /// A handler as a control's callback.
    engine::Callback on(void (MainScene::*handler)(engine::Node*)) {
        return [this, handler](engine::Node* sender) { (this->*handler)(sender); };
    }

    const bool _showTutorialMode;
    const bool _fromStartup;
    const engine::Size _visibleSize;

    bool _twoHouse = false;
    bool _canProcessPlay = true;
    GameChoice _storedTap;

    engine::Node* _background = nullptr;
    engine::Node* _footer = nullptr;
    engine::Label* _moneyLabel = nullptr;
    engine::Label* _nameLabel = nullptr;
    /// A name wider than this is shrunk.
    float _nameRoom = 0;
    engine::Label* _giftCountLabel = nullptr;
    HouseControls _multipleHouseControls{};
    HouseControls _twoHouseControls{};
    Experience _experience;
};
