// The registry of the pop-ups that are layers of their own: at most one of each kind is open.
#pragma once

#include "engine/scene/Node.h"
#include "sdk/Singleton.h"

// A scoped enum declared without its values has int as its underlying type and can already be
// passed by value. The full definition must keep that type.
enum class InfoType;
struct PlayerInfo;
struct ResultTeamInfo;

// Showing and removing go through open() and close(), while a layer that leaves by itself clears
// its slot with its mark method. A new kind needs all of these: a slot, a show, a remove and a
// mark method, and the call to the mark method in the layer.
class LayerManger : public ulmek::Singleton<LayerManger> {
public:
    // Showing replaces an open layer of the same kind. With no screen on display, nothing is shown.

    void showUserProfileLayer(const PlayerInfo* player, bool editable);
    // The bonus shop and the plain shop share one slot, so opening either replaces the other.
    void showInAppLayer();
    /// For a player without a social login these two offer one.
    void showLeaderBoardLayer();
    void showGiftLayer();
    void showIamBackLayer();
    // The layer takes over both callbacks; they are not kept here.
    void showTutorialInfoLayer(const std::string& title, const std::string& text, std::function<void()> next,
                               InfoType type, bool showPrev, std::function<void()> prev);
    void showTutorialChatLayer(bool flag);
    // The panel slides to its corner after it has been added.
    void showTableInfoLayer(bool baazi, const std::string& pot, const std::string& chipsPerPoint);
    void showMoneyUpdateLayer(const std::string& message, bool win);
    void showBaaziRoundResultLayer(const std::vector<ResultTeamInfo>& teams, float height, int players);
    void showRateUsLayer();
    void showLeaveLayer(const std::string& tableId, const std::string& message, bool clearDeepLink);
    void showJoinNewTableLayer();
    void showCreateNewTableLayer();

    // Removing a kind that isn't open does nothing, so callers needn't check first.
    void removeUserProfileLayer() { close(_userProfile); }
    void removeInAppLayer() { close(_inApp); }
    void removeLeaderBoardLayer() { close(_leaderBoard); }
    void removeIamBackLayer() { close(_iamBack); }
    void removeTutorialInfoLayer() { close(_tutorialInfo); }
    void removeTutorialChatLayer() { close(_tutorialChat); }
    void removeTableInfoLayer() { close(_tableInfo); }
    void removeMoneyUpdateLayer() { close(_moneyUpdate); }
    void removeBaaziRoundResultLayer() { close(_baaziRoundResult); }
    void removeRateUsLayer() { close(_rateUs); }
    void removeLeaveLayer() { close(_leave); }
    void removeJoinNewTableLayer() { close(_joinNewTable); }
    void removeCreateNewTableLayer() { close(_createNewTable); }
    // Closes the login prompt, whichever of the show methods opened it.
    void removeFbPopupLayer() { close(_fbPopup); }

    // Each layer calls its own when it leaves the scene.

    void markUserProfileLayerDestroyed() { _userProfile = nullptr; }
    // The mark methods only forget the layer and don't detach it. A layer that skipped this call
    // would leave its slot set after it has gone.
    void markInAppLayerDestroyed() { _inApp = nullptr; }
    void markLeaderBoardLayerDestroyed() { _leaderBoard = nullptr; }
    void markIamBackLayerDestroyed() { _iamBack = nullptr; }
    void markTutorialInfoLayerDestroyed() { _tutorialInfo = nullptr; }
    void markTutorialChatLayerDestroyed() { _tutorialChat = nullptr; }
    void markTableInfoLayerDestroyed() { _tableInfo = nullptr; }
    void markMoneyUpdateLayerDestroyed() { _moneyUpdate = nullptr; }
    void markBaaziRoundResultLayerDestroyed() { _baaziRoundResult = nullptr; }
    void markRateUsLayerdestryed() { _rateUs = nullptr; }
    void markLeaveLayerDestroyed() { _leave = nullptr; }
    void markJoinNewTableLayerDestroyed() { _joinNewTable = nullptr; }
    void markCreateNewTableLayerDestroyed() { _createNewTable = nullptr; }
    void markFbPopupLayerDestroyed() { _fbPopup = nullptr; }

private:
    using Slot = engine::Weak<engine::Node>;

    static void close(Slot& slot);
    /// Returns the layer, or null when it isn't shown.
    static engine::Node* open(Slot& slot, engine::Node* parent, int z, const std::function<engine::Node*()>& create);
    // The leaderboard and the gifts share this prompt and its slot, so a later message replaces
    // the earlier one.
    void showSocialLoginPrompt(const std::string& message);

    // The slots are weak references and don't keep a layer alive; its parent in the scene does
    // that.
    Slot _userProfile;
    Slot _inApp;
    Slot _leaderBoard;
    Slot _iamBack;
    Slot _tutorialInfo;
    Slot _tutorialChat;
    Slot _tableInfo;
    Slot _moneyUpdate;
    Slot _baaziRoundResult;
    Slot _rateUs;
    Slot _leave;
    Slot _joinNewTable;
    Slot _createNewTable;
    Slot _fbPopup;
};
