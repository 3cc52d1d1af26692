// The screen on which friends send and receive gifts.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/TableView.h"
#include "model/records/GiftRecords.h"
#include "social/gifts/GiftFriend.h"
#include "ui/kit/LoggingEditBoxDelegate.h"

struct Invite;

/// Each group of operations has the source file that its heading names.
class SendReceiveGiftsLayer : public engine::Layer,
                              public LoggingEditBoxDelegate,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
public:
    using Gifts = std::vector<ReceivedGiftsStruct>;
    using GiftActions = std::vector<SendGiftPlayerDetailsStruct>;

    // ---- Opening, tabs and closing: SendReceiveGiftsLayer.cpp

    static SendReceiveGiftsLayer* create();
    static SendReceiveGiftsLayer* createSendReceiveGiftsLayer() { return create(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void sendGiftsCallback();
    void receivedGiftsCallback();
    bool getIsSendSelected() const { return _sendSelected; }
    void changeButtonStatus(bool sendTab);
    /// Shows a text in place of the table, or the table again.
    void showNoFriendsToInviteUI(bool empty);
    engine::TableView* getTableView() const { return _table; }
    /// While one runs, the screen takes no taps and can't be closed.
    bool isAnimationRunning() const { return _effects.overlay && _effects.overlay->isVisible(); }
    void inviteItemCallback();

    void backButton();
    void removeDialog(float /*elapsed*/) { backButton(); }
    void onCrossButtonTouch(engine::Node* sender, engine::TouchPhase phase);

    // ---- The panel: GiftsPanel.cpp

    /// A button's face.
    engine::NineSlice* getSpriteWithText(const std::string& text, std::string_view picture) const;

    // ---- The search field: GiftsSearch.cpp

    void createTextField();
    void removeTextField();
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    // ---- The friends and their selection: GiftsFriendList.cpp

    /// Lists the game friends whose name contains `text`. Does nothing on the receive tab.
    void initFriendListWithText(const std::string& text);
    void refreshFriendsList();
    /// Whether this friend's cool-down still runs.
    bool getIsFriendGifted(const std::string& socialId) const;
    bool findIfIsInSelected(const std::string& socialId) const;
    void removeFromSelected(const std::string& socialId);
    int getNumberOfGiftedFriends() const;
    int getNumberOfSelectedFriends() const;
    void checkIfAllToGiftFriendsSelected();
    void selectAllPressed();
    void selectAllPressedAction();
    void setSelectAllStatus();
    void selectAllButtonStateChange(bool on);
    void disableButtonsIfNoFriendForGift();

    // ---- The rows: GiftsRows.cpp

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    // ---- Sending: GiftsSending.cpp

    void sendItemCallback();
    void updateListOnApprequestSuccess(const std::vector<std::string>& ids);
    void refreshTableView();

    // ---- Receiving: GiftsReceiving.cpp

    void refreshReceivedGiftList();
    void changeAcceptAndSendAllButtonStatus();
    static bool checkIfAllAcceptButton(const Gifts& gifts);
    int getPendingRequestsCount() const;
    /// The button's tag is its gift's index.
    void acceptButtonCallback(engine::Node* button);
    void onInviteFriendOnFacebookCallback(const Invite& invite, const SendGiftPlayerDetailsStruct& gift);
    void acceptAndSendAllButtonCallback(engine::Node* button);
    /// `plainGifts` are those that need no gift in return.
    void onInviteFriendsOnFacebookCallback(const Invite& invite, const GiftActions& plainGifts);
    void updateListOnAcceptActionSuccess(const SendGiftsStruct& reply);

    // ---- Animations: GiftsAnimations.cpp

    void playGiftSendSuccessAnimation(float elapsed);
    void playBoxAndChipsAnimation(float seconds);
    void playGiftBoxAnimation(float seconds);
    void animateChipImage();
    void accpetButtonActionAnimation(engine::Node* row);

    /// A request that was started here has not been answered: no other may start.
    bool giftRequestPending = false;

private:
    void listenForClosing();
    void placeHeading(bool besideSearchField);

    void createPanels();
    void createTabMenu();
    void createSelectAllBox();
    void createTable();

    bool ignoresSearchField() const { return isAnimationRunning() && !_sendSelected; }
    void showNoResult(const std::string& text);
    void removeNoResult();

    void selectEveryGiftableFriend();
    void moveGiftedFriendsBack();
    void logSelection() const;

    engine::Node* createFriendRow(int index, engine::Size cell);
    engine::Node* createGiftRow(int index, engine::Size cell);
    void addCountdown(engine::Node* row, int index, double nextGiftTime);
    engine::MenuItem* addAcceptButton(engine::Node* row, int index);

    std::string giftMessage() const;
    void acceptGift(int index);
    void requestAcceptance(const GiftActions& actions);
    void updateAllButtonAndHeading();

    void addCoinImage();
    void placeFooterSprites();
    void playAcceptAnimation();

    /// Children of the screen, there from its entry on.
    struct Panel {
        engine::NineSlice* outer = nullptr;
        engine::NineSlice* inner = nullptr;
        engine::Label* heading = nullptr;
        engine::Label* body = nullptr;
    } _panel;

    struct Tab {
        engine::MenuItem* selected = nullptr;
        engine::MenuItem* deselected = nullptr;
    };

    struct Buttons {
        Tab sendTab;
        Tab receiveTab;
        engine::MenuItem* send = nullptr;
        engine::MenuItem* disabledSend = nullptr;
        engine::MenuItem* acceptAll = nullptr;
        engine::MenuItem* selectAll = nullptr;
        engine::Menu* selectAllBox = nullptr;
        /// Not on the screen.
        engine::Ref<engine::MenuItem> invite;
    } _buttons;

    struct Search {
        engine::Weak<engine::Node> field;
        engine::Weak<engine::Label> noResult;
        std::string text;
        bool editing = false;
    } _search;

    struct Effects {
        engine::Node* overlay = nullptr;
        engine::Sprite* chips = nullptr;
        /// These two are not on the screen.
        engine::Ref<engine::Sprite> footerBox;
        engine::Ref<engine::Sprite> footerCoins;
        engine::Ref<engine::Node> acceptedRow;
    } _effects;

    engine::TableView* _table = nullptr;
    /// The server's, as they were when the screen opened. An empty one gives way to the built-in text.
    SendReceiveGiftUIData _texts;
    bool _sendSelected = true;

    std::vector<GiftFriend> _friends;
    /// Outlives the rebuilding of `_friends`, so that a selection survives a search.
    std::vector<std::string> _selectedIds;
    bool _allSelected = true;

    /// None until the receive tab has been shown. Accepted gifts stay, marked, until the next refresh.
    std::optional<Gifts> _received;
};
