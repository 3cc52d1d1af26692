// The invite screen: the player's friends, four to a row, on a tab for those who play and one for those who don't.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/TableView.h"
#include "talk/CFriend.h"
#include "ui/kit/LoggingEditBoxDelegate.h"

enum LIST_TYPE { INVITE_LIST = 0, CHALLENGE_LIST = 1 };

/// It only displays: nothing is sent from here, and only its parent closes it.
class InviteLayer : public engine::Layer,
                    public LoggingEditBoxDelegate,
                    public engine::TableViewDataSource,
                    public engine::TableViewDelegate {
public:
    static InviteLayer* create();
    static InviteLayer* createInvite() { return create(); }

    void onEnter() override;
    void onExit() override;

    // ---- The panel: InviteLayer.cpp

    void switchTabToInvite(bool toInvite);
    void showCloseButton();
    void backButton();
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;

    // ---- The friends and their rows: InviteFriends.cpp

    /// An empty `source` stands for all friends, unless `keepEmpty`.
    void filterFriendListFor(std::vector<CFriend*> source, LIST_TYPE type, bool keepEmpty);
    void initFriendListWithText(const std::string& text);
    /// A friend's key is the JID on the challenge tab and the social id on the other.
    bool checkIfSelected(const std::string& key) const;
    void clearAllPreviouslySelected();
    void removeSelectedFromVector(const std::string& key);
    static engine::Vec2 getposForIndex(int slot);

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

    // ---- Without effect in this game

    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void friendSelected(engine::Node* /*item*/, int /*index*/) {}
    void inviteMoreButtonSelector() {}
    void goButtonPressed() {}
    void deselectInvite() {}
    void showSelectedPlaceHolder() {}
    void updateInvitePageView() {}
    void animateToShow(bool /*show*/) {}

private:
    using SelectedFriends = std::vector<std::string>;

    static constexpr int kPanelWidth = 560;

    struct Tab {
        engine::NineSlice* button = nullptr;
        engine::Label* title = nullptr;
    };

    void createHeader();
    Tab createTab(LIST_TYPE type);
    void showCurrentTab();
    void createSearchRow();
    void createTable();

    engine::MenuItem* createFriendItem(int index);
    void loadPicture(const CFriend& entry, engine::Node* mask);
    void cancelDownloads();

    engine::Node* _panel = nullptr;
    Tab _challengeTab;
    Tab _inviteTab;
    engine::EditBox* _searchBox = nullptr;
    engine::TableView* _table = nullptr;

    LIST_TYPE _currentTab = CHALLENGE_LIST;
    /// Copies: the roster is emptied at every logout.
    std::vector<CFriend> _friends;
    SelectedFriends _challengeSelection;
    SelectedFriends _inviteSelection;
    std::vector<int> _pendingDownloads;
};
