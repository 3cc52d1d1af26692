/*
 * Builds the invite screen and switches it between challenging game friends and inviting others.
 * Entering lays out the header, tabs, search row and table in that order, since later parts are
 * placed by the size or position of earlier ones. Both tabs share one friend list and one table: a
 * switch or a search filters the list again and then reloads the rows. Leaving cancels the picture
 * downloads and empties the list.
 */
#include "social/invite/InviteLayer.h"

#include "engine/Engine.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/ModalLayer.h"

using namespace engine;

namespace {

enum Tag {
    kCloseMenuTag = 540,
    kHeaderTag = 544,
    kSearchBarTag = 641,
    kChallengeTabTag = 647,
    kInviteTabTag = 649,
    kChallengeTitleTag = 682,
    kInviteTitleTag = 683,
};

constexpr int kFrontZ = 1000;

constexpr Color kBackdropColor{0, 0, 0, 160};
constexpr Color kPanelColor{255, 213, 0};
constexpr Color kHeaderColor{241, 235, 157};
constexpr Color kActiveTitleColor{90, 72, 68};
constexpr Color kInactiveTitleColor{240, 190, 8};
constexpr Color kSearchTextColor{52, 25, 0};
constexpr int kPanelOpacity = 230;
constexpr int kPressedOpacity = 180;

constexpr float kHeaderHeight = 67;
constexpr float kHeaderGap = 7;
constexpr float kPanelBottom = 177;
constexpr float kRowGap = 10;
constexpr float kSearchBarWidth = 520;
constexpr float kSearchBoxHeight = 39;
constexpr int kLongestSearch = 20;
constexpr float kSlideSeconds = 0.1f;

constexpr const char* kActivePicture = "topbtn_active.png";

// Hidden, but not without effect: createSearchRow() takes its width off the search box.
Node* createSelectAllGroup() {
    auto* group = Sprite::create("selectallbg.png");
    group->add(NineSlice::create("invitecheckbox.png"), {.at = group->pointAt(0.15, 0.5)});
    group->add(Label::create("SELECT ALL", font::kRegular, 14), {.at = group->pointAt(0.62, 0.5)});
    group->setVisible(false);
    return group;
}

} // namespace

InviteLayer* InviteLayer::create() {
    return make<InviteLayer>();
}

void InviteLayer::onEnter() {
    const Size screen = visibleSize();
    add(ColorLayer::create(kBackdropColor));
    // The panel starts with its lower edge at the top of the screen, out of sight, and slides down
    // to 177 at the end of onEnter(). On a screen 1136 high it is 1136 - 67 - 7 - 177 = 885 high,
    // so its upper edge comes to rest at 1062. The gap of 7 and the header's 67 fill the rest.
    _panel = add(NineSlice::create("invitebg9patch.png",
                                   {kPanelWidth, screen.height - kHeaderHeight - kHeaderGap - kPanelBottom}),
                 {.at = {(screen.width - kPanelWidth) / 2, screen.height}, .anchor = anchor::kBottomLeft});
    _panel->setColor(kPanelColor);
    _panel->setOpacity(kPanelOpacity);
    blockTouches(_panel);

    createHeader();
    // Comes before createTable(), because the table's row count and items are read from
    // `_friends`.
    filterFriendListFor({}, _currentTab, false);
    _challengeTab = createTab(CHALLENGE_LIST);
    _inviteTab = createTab(INVITE_LIST);
    // Gives the tab buttons their pictures and sizes. createSearchRow() reads the height of one of
    // them, so it can't run earlier.
    showCurrentTab();
    createSearchRow();
    createTable();

    blockKeys(this, "InviteLayer BACK", [this] { backButton(); });
    _panel->runAction(act::moveTo(kSlideSeconds, {_panel->getPositionX(), kPanelBottom}));
}

void InviteLayer::onExit() {
    cancelDownloads();
    _friends.clear();
}

void InviteLayer::backButton() {
    audio().playEffect("JX_SD_UI_ButtonTap_v3.mp3");
}

void InviteLayer::createHeader() {
    // As a child of the panel the header slides in with it. The negative x undoes the panel's left
    // margin, so that the header spans the whole screen.
    auto* header = _panel->add(ColorLayer::create(kHeaderColor, {visibleSize().width, kHeaderHeight}),
                               {.at = {-_panel->getPositionX(), _panel->getHeight() + kHeaderGap}, .tag = kHeaderTag});
    header->add(Sprite::create("topheader_bg.png"), {.at = header->getCenter()});
    header->add(Label::create("CHALLENGE", font::kBold, 25, color::kYellow), {.at = header->getCenter()});
}

// Makes the button on the first call and shows the same one again later. It needs the header, so
// createHeader() must have run.
void InviteLayer::showCloseButton() {
    Node* header = _panel->getChildByTag(kHeaderTag);
    if (Node* menu = header->getChildByTag(kCloseMenuTag))
        return menu->setVisible(true);
    auto* cross = MenuItem::create("cross_btn.png", [this] { backButton(); });
    header->add(Menu::create(), {.z = kFrontZ, .tag = kCloseMenuTag})
        ->add(cross, {.at = header->pointAt(1, 0.5) - cross->pointAt(0.5, 0)});
}

// The button starts without a picture, and its title without a colour or place. showCurrentTab()
// supplies them, so it must run before the tabs are seen. Both tabs use the same pictures,
// mirrored for the invite tab.
InviteLayer::Tab InviteLayer::createTab(LIST_TYPE type) {
    const bool invite = type == INVITE_LIST;
    auto* button = _panel->add(NineSlice::create(), {.at = _panel->pointAt(invite ? 0.75 : 0.25, 1),
                                                     .anchor = anchor::kTop,
                                                     .tag = invite ? kInviteTabTag : kChallengeTabTag});
    button->setFlippedX(invite);
    const auto pressed = [button](Touch& touch) {
        const bool inside = button->containsWorldPoint(touch.location);
        if (inside)
            button->setOpacity(kPressedOpacity);
        return inside;
    };
    const auto released = [this, button, invite](Touch&) {
        button->setOpacity(kOpaque);
        debugLog("sprite onTouchesEnded.. ");
        debugLog("%s", invite ? "Invite tab.. " : "Challenge tab.. ");
        switchTabToInvite(invite);
    };
    // A cancelled touch restores the opacity too, or the tab would stay dimmed at 180 after an
    // interrupted press.
    button->addTouchListener(
        {.began = pressed, .ended = released, .cancelled = [button](Touch&) { button->setOpacity(kOpaque); }});
    return {button, button->add(Label::create(invite ? "INVITE" : "CHALLENGE", font::kBold, 22),
                                {.tag = invite ? kInviteTitleTag : kChallengeTitleTag})};
}

void InviteLayer::showCurrentTab() {
    const auto show = [](const Tab& tab, bool active) {
        // The picture comes first because the height below is read from the button that carries
        // it. The title is centred last, when the button has its final size.
        tab.button->setPicture(active ? kActivePicture : "topbtn_deactive.png");
        tab.button->setContentSize({kPanelWidth / 2, 1.5f * tab.button->getHeight()});
        tab.title->setPosition(tab.button->getCenter());
        tab.title->setColor(active ? kActiveTitleColor : kInactiveTitleColor);
    };
    show(_challengeTab, _currentTab == CHALLENGE_LIST);
    show(_inviteTab, _currentTab == INVITE_LIST);
}

void InviteLayer::switchTabToInvite(bool toInvite) {
    const LIST_TYPE tab = toInvite ? INVITE_LIST : CHALLENGE_LIST;
    // Pressing the open tab again must not clear its selection or its search.
    if (tab == _currentTab)
        return;
    // Set before the calls below, since the tabs' look and the rows' contents depend on it.
    _currentTab = tab;
    // Has to come before the reload: afterwards it would stop the downloads that the new rows have
    // just started.
    cancelDownloads();
    // Going to the invite tab empties both selections, going back empties the invite one.
    _inviteSelection.clear();
    if (toInvite)
        _challengeSelection.clear();

    showCurrentTab();
    filterFriendListFor({}, tab, false);
    _table->reloadData();
    _table->jumpToTop();
    // The list already holds the whole tab again, so the old search text is taken out to match it.
    _searchBox->setText("");
    _searchBox->stopEditing();
}

// The box gets the width left between the magnifier and the select-all group. With a magnifier 39
// wide and a group 120 wide, it starts at 40 and is 520 - 40 - 120 = 360 wide.
void InviteLayer::createSearchRow() {
    auto* bar = NineSlice::create("searchbar9patch.png");
    bar->setContentSize({kSearchBarWidth, bar->getHeight()});
    _panel->add(bar, {.at = _panel->pointAt(0.5, 1) - Vec2(0, _challengeTab.button->getHeight() + kRowGap),
                      .anchor = anchor::kTop,
                      .tag = kSearchBarTag});

    const Node* magnifier =
        bar->add(Sprite::create("magni_icon.png"), {.at = {1, bar->getCenter().y}, .anchor = anchor::kLeft});
    const Node* selectAll = bar->add(createSelectAllGroup(), {.at = bar->pointAt(1, 0.5), .anchor = anchor::kRight});
    const float left = 1 + magnifier->getWidth();
    _searchBox =
        bar->add(EditBox::create({kSearchBarWidth - left - selectAll->getWidth(), kSearchBoxHeight}, "searchbg_9.png"),
                 {.at = {left, bar->getCenter().y}, .anchor = anchor::kLeft});
    _searchBox->setFont(font::kRegular, 24);
    _searchBox->setFontColor(kSearchTextColor);
    _searchBox->setPlaceholder("Search... ");
    _searchBox->setPlaceholderColor(color::kOrange);
    _searchBox->setMaxLength(kLongestSearch);
    _searchBox->setDelegate(this);
}

void InviteLayer::editBoxTextChanged(EditBox* box, const std::string& text) {
    LoggingEditBoxDelegate::editBoxTextChanged(box, text);
    // Searches anew on each change, within the open tab. A text that matches nobody leaves the
    // table without friends.
    initFriendListWithText(text);
}

// Needs the search bar, which it finds by its tag. The bottom bar lies in front, so that rows
// scrolled past the table's lower edge don't cover it.
void InviteLayer::createTable() {
    auto* invite = MenuItem::create("party_invitebtn.png", [this] { inviteMoreButtonSelector(); });
    auto* bar = _panel->add(NineSlice::create(kActivePicture, {kPanelWidth, 2 * invite->getHeight()}),
                            {.anchor = anchor::kBottomLeft, .z = kFrontZ});
    bar->add(Menu::create())->add(invite, {.at = bar->pointAt(0.8, 0.5)});

    const float bottom = bar->getHeight() + kRowGap;
    // The search bar hangs from its upper edge, so its lower one is taken from the bounding box.
    // With that at 700 and a bottom bar 120 high, the table runs from 130 to 690 and is 560 high.
    const float top = _panel->getChildByTag(kSearchBarTag)->getBoundingBox().origin.y - kRowGap;
    _table = _panel->add(TableView::create(this, {kPanelWidth, top - bottom}, this), {.at = {0, bottom}});
}
