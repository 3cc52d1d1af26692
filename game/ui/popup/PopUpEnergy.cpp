// The form in which the player picks friends to ask for energy.
#include "ui/popup/PopUpDialog.h"

#include "app/AppCore.h"
#include "engine/Engine.h"
#include "talk/CMainApp.h"
#include "ui/popup/EnergyRow.h"
#include "ui/popup/FormParts.h"

#include <algorithm>

using namespace engine;

namespace {

enum Tag { kLoadingLabelTag = 721, kLoadingIconTag = 722 };

constexpr float kPanelWidth = 558;
constexpr float kPanelShareOfScreen = 0.84f;
constexpr float kListShareOfScreen = 0.5f;
constexpr float kCountLineY = 120;
constexpr float kWordGap = 5;
constexpr float kSpinnerTurnSeconds = 1;
constexpr int kNoticeSeconds = 2;

// Local friends are keyed by their friend id, others by their Jid string. The selection,
// isInviteSelected and removeIDFromSelectedList all compare by this string, so a change here must
// suit the addresses that callers pass in.
std::string addressOf(const CFriend& person) {
    return person.isLocalFriend() ? person.GetFriendId() : person.GetJid().Str();
}

// A local friend's record carries the address alone, with name and picture link left empty. Anyone
// else's is filled completely.
EnergyRewardStruct recordOf(const CFriend& person) {
    if (person.isLocalFriend())
        return {addressOf(person), "", ""};
    return {addressOf(person), person.GetFriendName(), person.getImageLink()};
}

/// Copies, since a new session frees the friends while the sheet may still be open.
std::vector<CFriend> friendsToAsk() {
    std::vector<CFriend> friends;
    for (const CFriend* person : AppCore::getDelegate()->getFriendList())
        friends.push_back(*person);
    // The store's list adds local friends only, after those of the delegate, so the delegate's
    // friends head the table.
    for (const CFriend* person : g_mainApp->GetFriendStore()->GetFriendList())
        if (person->isLocalFriend())
            friends.push_back(*person);
    return friends;
}

Label* smallLabel(std::string text) {
    return Label::create(std::move(text), font::kBold, 18, color::kBlack);
}

void addHeading(Node* panel) {
    const Vec2 top = panel->pointAt(0.5f, 1);
    auto* title = Label::create("GET MORE ENERGY", font::kBold, 35, color::kRed);
    // The title's centre lies one title height below the panel's edge. With a title 40 high it
    // covers 20 to 60 below the edge, and the line under it starts at 1.5 * 40 + 15 = 75, which
    // leaves a gap of 15.
    panel->add(title, {.at = top - title->pointAt(0, 1)});

    const TextStyle style{.font = font::kRegular,
                          .size = 25,
                          .color = color::kBlack,
                          .align = Align::Center,
                          .maxLineWidth = title->getWidth()};
    panel->add(Label::create("You can recieve free energy from friends", style),
               {.at = top - Vec2(0, 1.5f * title->getHeight() + 15), .anchor = anchor::kTop});
}

CheckBox* addSelectAllBox(Node* panel, Callback changed) {
    auto* box = CheckBox::create("jx_ui_invite_selectall_checkbox.png", "jx_ui_invite_selectall_checkmark.png",
                                 std::move(changed));
    box->setChecked(true);
    // Nodes are placed by their centre, so half the box's width is added to put its left edge at
    // 2% of the panel, about 11 on a panel 558 wide.
    panel->add(box, {.at = {0.02f * panel->getWidth() + box->getWidth() / 2, kCountLineY}});
    panel->add(smallLabel("SELECT ALL"),
               {.at = {box->getBoundingBox().maxX() + kWordGap, kCountLineY}, .anchor = anchor::kLeft});
    return box;
}

// Hands back the menu rather than the button, because the caller passes it to acceptTouchesOnMenu.
Menu* addAskButton(Node* panel, Callback pressed) {
    auto* button = MenuItem::create(stretchedTo(150, "jx_ui_invite_askbtn.png"), std::move(pressed));
    button->add(Label::create("Ask Friends", font::kBold, 21), {.at = button->getCenter()});
    Menu* menu = panel->add(Menu::create());
    menu->setContentSize(button->getContentSize());
    menu->add(button, {.at = {panel->getWidth() / 2, 50}});
    return menu;
}

// Both nodes are tagged, since showOrHideLoadingIcon finds them again by tag and does nothing
// unless it finds the two.
void addLoadingIndicator(Node* panel) {
    const Node* icon =
        panel->add(Sprite::create("loadingicon.png"), {.at = panel->getCenter(), .tag = kLoadingIconTag});
    panel->add(Label::create("LOADING", font::kRegular, 30, color::kBlack),
               {.at = icon->getPosition() - icon->pointAt(0, 1), .tag = kLoadingLabelTag});
}

} // namespace

// Feeds the friend table and keeps the selection. A tick reaches setRowSelected from a touch on
// the row or, through selectOneButtonSelector, from its box, while the select-all box goes through
// setAllSelected. The selection is the truth and the boxes only mirror it, because rows are built
// anew whenever the table asks for them.
struct PopUpDialog::EnergyForm : Form, TableViewDataSource, TableViewDelegate {
    explicit EnergyForm(PopUpDialog& owner) : popUp(owner) {}

    int numberOfCellsInTableView(TableView*) override { return static_cast<int>(rows.size()); }
    Size tableCellSizeForIndex(TableView*, int) override { return EnergyRow::kSize; }

    TableViewCell* tableCellAtIndex(TableView* table, int index) override {
        // A spare row is dropped, so that its late avatar can't show on another friend.
        table->dequeueCell();
        const CFriend& person = rows[index];
        // The tick is worked out from the selection each time, so a row that scrolls away and is
        // rebuilt comes back in the right state.
        auto* row = make<EnergyRow>(person, isSelected(addressOf(person)),
                                    [this](Node* box) { popUp.selectOneButtonSelector(box); });
        popUp._pendingDownloads.push_back(row->loadAvatar(person.getImageLink()));
        return row;
    }

    void tableCellTouched(TableView*, TableViewCell* cell) override {
        // The cast holds because tableCellAtIndex hands the table nothing but EnergyRow cells.
        CheckBox* box = static_cast<EnergyRow*>(cell)->getCheckBox();
        // The box is flipped first, since setRowSelected takes the new state as given and never
        // touches the row's own box.
        box->setChecked(!box->isChecked());
        setRowSelected(cell->getIndex(), box->isChecked());
    }

    bool isSelected(const std::string& address) const {
        return std::ranges::find(selection, address, &EnergyRewardStruct::address) != selection.end();
    }

    void unselect(const std::string& address) {
        // An unknown address must be caught here, because erasing at end() is undefined.
        if (const auto record = std::ranges::find(selection, address, &EnergyRewardStruct::address);
            record != selection.end())
            selection.erase(record);
    }

    // For a local friend the id kept here equals addressOf, which is what lets setRowSelected
    // erase it by address.
    void rememberSocialId(const CFriend& person) {
        if (person.isLocalFriend())
            selectedSocialIds.push_back(person.GetFriendId());
    }

    // Rebuilds both lists from nothing, so friends ticked earlier aren't entered twice. The first
    // call comes before the table and the count label exist, hence the check on the list here and
    // the one in showCount.
    void setAllSelected(bool selected) {
        selection.clear();
        selectedSocialIds.clear();
        if (selected) {
            for (const CFriend& person : rows) {
                selection.push_back(recordOf(person));
                rememberSocialId(person);
            }
        }
        showCount();
        // Visible rows hold their old ticks until the table asks for them again.
        if (list)
            list->reloadData();
    }

    void setRowSelected(int index, bool selected) {
        if (index < 0 || index >= std::ssize(rows) || !selectAllBox)
            return;
        const CFriend& person = rows[index];
        const std::string address = addressOf(person);
        if (selected) {
            rememberSocialId(person);
            if (!isSelected(address))
                selection.push_back(recordOf(person));
        } else {
            unselect(address);
            // For a friend who isn't local the address isn't in this list, and nothing is erased.
            std::erase(selectedSocialIds, address);
        }
        // With 7 rows, unticking one leaves 6 records and clears the select-all box; ticking it
        // again makes 7 of 7 and sets the box.
        selectAllBox->setChecked(selection.size() == rows.size());
        showCount();
    }

    void showCount() {
        if (selectedCount)
            selectedCount->setString(std::to_string(selection.size()));
    }

    /// "3 SELECTED OUT OF 7", built from the right, in place of the one shown.
    void addCountLine(Node* panel) {
        panel->removeChild(countLine);
        countLine = panel->add(Node::create());
        float right = 0.95f * panel->getWidth();
        // Puts a label's right edge at the running position, then moves that position left past
        // the label and a gap. From 530, a label 20 wide is centred at 520 and the next one ends
        // at 505. The calls therefore run from the last word to the first.
        const auto prepend = [&](std::string text) {
            Label* label = smallLabel(std::move(text));
            countLine->add(label, {.at = {right - label->getWidth() / 2, kCountLineY}});
            right -= label->getWidth() + kWordGap;
            return label;
        };
        prepend(std::to_string(rows.size()));
        prepend("SELECTED OUT OF");
        selectedCount = prepend(rows.size() < 1000 ? "100" : "1000"); // Makes room for the widest count.
        // Replaces the placeholder number with the real count. It has to follow the assignment of
        // selectedCount, or the label just made would keep showing the placeholder.
        showCount();
    }

    void addList(Node* panel) {
        const Size size(EnergyRow::kSize.width, kListShareOfScreen * visibleSize().height);
        Node* box = panel->add(NineSlice::create("jx_ui_invite_invite_innerbg.png", {size.width, size.height + 10}),
                               {.at = panel->getCenter()});
        list = box->add(TableView::create(this, size, this));
    }

    PopUpDialog& popUp;
    // The table's indexes point into this vector, so the list must be reloaded whenever it is
    // replaced.
    std::vector<CFriend> rows;
    std::vector<EnergyRewardStruct> selection;
    /// Of the selected friends who have no game account.
    std::vector<std::string> selectedSocialIds;

    // Also tells getEnergyByInvite that the form has already been built.
    Weak<TableView> list;
    Weak<CheckBox> selectAllBox;
    Weak<Node> countLine;
    Weak<Label> selectedCount;
};

// Builds the form once; without a panel, or with the list already there, it returns at once. The
// rows and the selection must be ready before the list and the count line, which read them while
// being made.
void PopUpDialog::getEnergyByInvite(POPUP_TYPE) {
    EnergyForm& energy = form<EnergyForm>(*this);
    if (!_panel || energy.list)
        return;
    listenForKeys();
    _icon->setVisible(false);
    restylePanel("jx_ui_invite_invite_outerbg.png", {kPanelWidth, kPanelShareOfScreen * _visibleSize.height});

    // Selected before the list exists, so that its rows are built once.
    energy.rows = friendsToAsk();
    energy.selectAllBox = addSelectAllBox(_panel, [this](Node* box) { selectAllButtonSelector(box); });
    selectAllButtonSelector(energy.selectAllBox);

    energy.addList(_panel);
    energy.addCountLine(_panel);
    addHeading(_panel);
    acceptTouchesOnMenu(addAskButton(_panel, [this] { menuButtonSelector(); }));
    addLoadingIndicator(_panel);
    showOrHideLoadingIcon(true);
    clearClickedFlag("GETFREEENERGYCLICKED");
}

void PopUpDialog::selectAllButtonSelector(Node* sender) {
    if (const auto* box = dynamic_cast<CheckBox*>(sender))
        form<EnergyForm>(*this).setAllSelected(box->isChecked());
}

// Expects the box two levels below its EnergyRow. If the row's layout changes that depth, the cast
// gives null and the tick no longer reaches the selection.
void PopUpDialog::selectOneButtonSelector(Node* sender) {
    const auto* box = dynamic_cast<CheckBox*>(sender);
    if (!box || !box->getParent())
        return;
    if (const auto* row = dynamic_cast<EnergyRow*>(box->getParent()->getParent()))
        form<EnergyForm>(*this).setRowSelected(row->getIndex(), box->isChecked());
}

// With nothing selected the player gets a notice for two seconds. Otherwise the full records and
// the ids of the local friends go out together.
void PopUpDialog::menuButtonSelector() {
    const EnergyForm& energy = form<EnergyForm>(*this);
    AppCore* app = AppCore::getDelegate();
    if (energy.selection.empty())
        app->showMessageDialogWithTimeout(POPUP_ERROR, "Select Atleast One Player To Get Free Energy", kNoticeSeconds);
    else
        app->inviteFriends("Download Ulmek's Vexlo now!", energy.selection, energy.selectedSocialIds);
}

// Showing starts the spinner. Hiding also means that the friends may have changed, so the table,
// the total and the select-all box are brought up to date.
void PopUpDialog::showOrHideLoadingIcon(bool show) {
    Node* label = _panel ? _panel->getChildByTag(kLoadingLabelTag) : nullptr;
    Node* icon = _panel ? _panel->getChildByTag(kLoadingIconTag) : nullptr;
    if (!label || !icon)
        return;
    label->setVisible(show);
    icon->setVisible(show);
    // Without this, a second call to show would add another endless rotation to the first.
    icon->stopAllActions();
    if (show)
        return icon->runAction(act::forever(act::rotateBy(kSpinnerTurnSeconds, 360)));

    EnergyForm& energy = form<EnergyForm>(*this);
    // Only the rows are replaced; the selection stays and is matched by address. If 7 of 7 were
    // selected and 9 friends come back, the line reads 7 out of 9, the new rows are unticked and
    // the select-all box is cleared.
    energy.rows = friendsToAsk();
    energy.list->reloadData();
    energy.addCountLine(_panel);
    energy.selectAllBox->setChecked(energy.selection.size() == energy.rows.size());
}

bool PopUpDialog::isInviteSelected(const std::string& address) {
    return form<EnergyForm>(*this).isSelected(address);
}

void PopUpDialog::removeIDFromSelectedList(const std::string& address) {
    form<EnergyForm>(*this).unselect(address);
}
