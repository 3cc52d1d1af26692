// The animated demonstration of the rules: a finger bids, builds a house and captures on a made-up table.
#pragma once

#include "engine/scene/Layer.h"

class CardSprite;
class HelpHouseSprite;

namespace engine {
class Scene;
class Sprite;
} // namespace engine

/// The demos that the menu offers.
enum class VexloHelpAnimationType { HELP_ANIMATION_BID = 0, HELP_ANIMATION_MOVE_AND_EARN = 1, HELP_ANIMATION_ALL = 2 };

enum class MOVE_TYPE { MOVE_TYPE_MOVE = 1, MOVE_TYPE_EARN = 2 };

/// Each lies at the z of its tag.
namespace helpTag {

constexpr int kBackground = 0;
constexpr int kFloor = 1;
constexpr int kHandHolder = 2;
constexpr int kBidButton = 3;
constexpr int kDemoMenu = 200;
constexpr int kFinger = 201;
constexpr int kTapMarker = 202;
constexpr int kBidPanel = 1003;
constexpr int kMovePanel = 1005;
constexpr int kEarnPanel = 1007;
constexpr int kQuitMenu = 1012;

// In the demo menu.
constexpr int kBidItem = 1000;
constexpr int kMoveItem = 1001;
constexpr int kEarnItem = 1002;

// In the panels.
constexpr int kPlayBid = 1004;
constexpr int kPlayMove = 1006;
constexpr int kPlayEarn = 1008;
constexpr int kCheckBoxLabel = 1009;
constexpr int kCheckBox = 1010;

} // namespace helpTag

/// Touches no state of the game. Each group of operations has the source file that its heading names.
class GameHelpLayer : public engine::Layer {
public:
    using Houses = std::vector<HelpHouseSprite*>;

    // ---- Life on screen and the made-up table: demo/GameHelpTable.cpp

    static GameHelpLayer* initWithAnimationType(VexloHelpAnimationType type) {
        return engine::make<GameHelpLayer>(type);
    }
    explicit GameHelpLayer(VexloHelpAnimationType type) : _type(type) {}
    /// An empty one.
    static engine::Scene* scene();
    void onEnter() override;

    /// Builds everything anew, which also stops a demo.
    void reset();
    void PlayAnimationAgain() { reset(); }
    void setAnimationType(VexloHelpAnimationType type);
    /// Closes the layer, and tells the table.
    void exitButtonTapped();
    void backButton() { exitButtonTapped(); }

    void redrawMyHandSprite(const std::vector<CardSprite*>& cards);
    float getOffsetForFirstCard(int count, float cardWidth) const;
    engine::Size getContentSizeForTable() const;
    void redrawHouses();

    // ---- The menus and the panels: demo/GameHelpMenus.cpp

    void setAnimationButtons();
    void hideAnimationButtons() { removeChildByTag(helpTag::kDemoMenu); }
    void showExitButton();
    void hideExitButton() { removeChildByTag(helpTag::kQuitMenu); }

    void ShowBidInformation();
    void ShowMoveInformation();
    void ShowEarnedInformation();
    void HideBidInformation() { removeChildByTag(helpTag::kBidPanel); }
    void hideMoveInformation() { removeChildByTag(helpTag::kMovePanel); }
    void HideEarnedAnimation() { removeChildByTag(helpTag::kEarnPanel); }
    void clearAllInfo();
    void doNotShowAgainButtonTapped(engine::Sprite* checkBox);

    // ---- The demos: demo/GameHelpPlays.cpp

    /// Each ends in a fresh table whose menu offers all three.
    void PlayBidAnimation();
    void PlayMoveAnimation();
    void PlayEarnedAnimation();
    /// Plays the card, if there is one, piles the houses up in their order, and confirms or captures the last.
    void PlayAnimation(Houses houses, CardSprite* card, MOVE_TYPE type);
    void showAnimationText(const std::string& text);
    void showTapAtPosition(engine::Vec2 point);

private:
    struct Panel;

    void acceptTouches() { swallowTouches(); }
    void createCloseButton();
    void clearAllSprite();
    void setBackground();
    void setHandSpriteAndCards();
    void showFingerSprite();
    void setTableSpriteAndHouses();
    void showPlayerAvtarImage();
    void showEarnedDeck();
    void showBidButton();
    void showOkButton();
    void showCancelButton();
    engine::Node* addMoveButton(const std::string& picture, float x);
    HelpHouseSprite* addHouse(const std::vector<CardSprite*>& cards, int z);
    void removeHouse(HelpHouseSprite* house);
    float slotWidth() const;

    void showPanel(const Panel& panel);

    void beginDemo(const std::string& caption);
    engine::Action tap();
    engine::Action endDemo();
    /// Takes `node` along with the finger.
    engine::Action carry(engine::Node* node, engine::Vec2 to);
    void playCard(Houses houses, CardSprite* card, MOVE_TYPE type);
    void mergeFirstTwo(Houses houses, MOVE_TYPE type);
    void captureHouse(HelpHouseSprite* house);

    VexloHelpAnimationType _type;
    engine::ListenerId _keyListener = 0;
    /// The demo whose panel was opened last, of those two.
    std::optional<MOVE_TYPE> _openPanel;

    /// Children of the layer, or of the floor, until the next reset().
    struct Props {
        engine::Node* handHolder = nullptr;
        engine::Node* floor = nullptr;
        engine::Node* earnedPile = nullptr;
        engine::Node* finger = nullptr;
        engine::Node* bidButton = nullptr;
        engine::Node* okButton = nullptr;
        std::vector<CardSprite*> hand;
        CardSprite* bidCard = nullptr;
        CardSprite* moveCard = nullptr;
        CardSprite* earnCard = nullptr;
        Houses houses;
        /// What each demo piles up, in that order.
        Houses moveList;
        Houses earnList;
    } _props;
};
