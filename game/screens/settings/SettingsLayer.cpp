/*
 * Runs the settings panel that comes down over the screen: its rows, its bars, its movement and
 * its closing. onEnter() fills the list of row names, builds the panel and slides it in; onExit()
 * clears all of it, so the next entry starts afresh. The list is the one source for the table,
 * which asks for a cell by index, so each change to it is followed by a reload. A tap on a row
 * goes by its caption to allButtonCallback(), while a tap that reaches the layer, or the back key,
 * closes the panel.
 */
#include "screens/settings/SettingsLayer.h"

#include "app/AppCore.h"
#include "engine/Engine.h"
#include "log/Log.h"
#include "screens/settings/SettingsCell.h"
#include "screens/settings/SettingsRows.h"
#include "sdk/device/DeviceHelper.h"
#include "ui/kit/Fonts.h"

#include <algorithm>

using namespace engine;
using namespace settings;

namespace {

constexpr int kCloseMenuTag = 536;
/// How far the panel reaches above its rows, under the top bar.
constexpr int settingsBgheightCornerOffest = 5;
constexpr float kBarTextSize = 30;

// Each is also the rate of its easing.
constexpr float kSlideSeconds = 0.15f;
constexpr float kDropSeconds = 0.25f;

constexpr Color kBackdropColor{0, 0, 0, 160};
constexpr Color kPanelColor{237, 0, 0};

// Stretches the picture to the panel's width and keeps its own height.
Node* barAcross(const Node* panel, std::string_view picture) {
    Node* bar = NineSlice::create(picture);
    bar->setContentSize({panel->getWidth(), bar->getHeight()});
    return bar;
}

} // namespace

void SettingsLayer::onEnter() {
    add(ColorLayer::create(kBackdropColor));
    // The names must be in place before the table is built, because its cells are looked up in
    // them.
    pushLabelNames();
    // The panel is as high as its rows up to a fixed limit; beyond that the table scrolls.
    createPanel(static_cast<float>(std::min(SETTING_BG_HEIGHT, numrows() * ROW_HEIGHT)));
    // Starts one full height above the screen, from where slideIn() brings it to 0.
    setPositionY(getHeight());
    slideIn();
    ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_ERROR,
                                        "HOUSE ERROR FIND :", " HOUSE ERROR FIND : setting opened");
}

void SettingsLayer::onExit() {
    removeAllChildren();
    // The children are gone by now, and a null panel is what makes animateToShow() do nothing.
    _panel = nullptr;
    _table = nullptr;
    _rowNames.clear();
}

void SettingsLayer::pushLabelNames() {
    // The sound section must stay first: setVolumeExpanded() inserts its row at the second place.
    _rowNames = {kSoundSection, kPushNotification, kVibration, kHowToPlay, kFaq, kPrivacy, kTerms, kSupport, kLogout};
}

void SettingsLayer::createPanel(float rowsHeight) {
    // The panel waits with its middle on the layer's top edge until slideIn() drops it to the
    // centre.
    _panel = add(ColorLayer::create(kPanelColor, {BG_WIDTH, rowsHeight + settingsBgheightCornerOffest}),
                 {.at = pointAt(0.5f, 1), .anchor = anchor::kCenter});
    createBars(rowsHeight);
    _table = _panel->add(TableView::create(this, {BG_WIDTH, rowsHeight}, this));
    _table->setBounce(false);
}

void SettingsLayer::createBars(float rowsHeight) {
    Node* top = _panel->add(barAcross(_panel, "jx_ui_settings_top.png"),
                            {.at = {0, rowsHeight}, .anchor = anchor::kBottomLeft});
    auto* title = Label::create("SETTINGS", font::kBold, kBarTextSize);
    top->add(title, {.at = {top->getWidth() / 2, title->getHeight()}});

    Node* bottom = barAcross(_panel, "vexlo_setting_outer_bg.png");
    // The bar hangs below the panel but overlaps its lower edge by a tenth of the bar's height, 5
    // for a bar of 50.
    _panel->add(bottom, {.at = bottom->pointAt(0, 0.1f), .anchor = anchor::kTopLeft});
    auto* name = Label::create("ZIRN GAME", font::kBold, kBarTextSize);
    bottom->add(name, {.at = name->pointAt(0.65f, 1)});
    auto* version = Label::create("V" + ulmek::DeviceHelper::getInstance()->getAppVersion(), font::kBold, kBarTextSize);
    // Measured back from the bar's right end: in a bar 500 wide, a text of 60 by 30 is placed at
    // (440, 30).
    bottom->add(version, {.at = bottom->pointAt(1, 0) + version->pointAt(-1, 1)});
}

// The layer moves first and the panel drops after it. The layer has to be shown at the start,
// since closing ends by hiding it. Listeners are added on each call, so any earlier ones must have
// been removed.
void SettingsLayer::slideIn() {
    acceptTouchesOnPopUp();
    const auto dropPanel = [this] {
        _panel->stopAllActions();
        _panel->runAction(act::moveTo(kDropSeconds, getCenter()).eased(ease::in(kDropSeconds)));
    };
    runAction(act::sequence(act::show(), act::moveTo(kSlideSeconds, {getPositionX(), 0}).eased(ease::in(kSlideSeconds)),
                            dropPanel));
}

void SettingsLayer::animateToShow(bool show) {
    if (!_panel)
        return;
    // Cuts off a slide still under way and drops the listeners, so a second tap during closing
    // cannot start it again.
    stopAllActions();
    stopListening();
    if (show) {
        slideIn();
        setVolumeExpanded(false);
        audio().playEffect("JX_SD_Panel_Tap-Open_v3.mp3");
    } else {
        runAction(
            act::sequence(act::moveTo(kSlideSeconds, {getPositionX(), getHeight()}).eased(ease::out(kSlideSeconds)),
                          act::hide(), [this] { _panel->setPosition(getCenter()); }));
    }
}

void SettingsLayer::acceptTouchesOnPopUp() {
    _touchListener = addTouchListener({.ended = [this](Touch&) { animateToShow(false); }});
    _keyListener = addBackKeyListener([this] { backButton(); });
}

void SettingsLayer::stopListening() {
    // Each id is set to 0 as it is handed over, so the same one is never removed twice.
    removeListener(std::exchange(_touchListener, 0));
    removeListener(std::exchange(_keyListener, 0));
}

void SettingsLayer::backButton() {
    audio().playEffect("JX_SD_UI_ButtonTap_v3.mp3");
    animateToShow(false);
}

// The button is built once; later calls only make it visible, and their gap has no effect. It
// needs the panel, so it must come after onEnter(). A cross 40 wide with a gap of 20 sits 30 left
// of the panel's top right corner and 10 above it.
void SettingsLayer::showCloseButton(float gap) {
    if (Node* menu = _panel->getChildByTag(kCloseMenuTag))
        return menu->setVisible(true);
    auto* cross = MenuItem::create("vexlo_user_cross.png", [this] { backButton(); });
    cross->setPosition(_panel->pointAt(1, 1) + Vec2(-0.75f * cross->getWidth(), gap / 2));
    _panel->add(Menu::create({cross}), {.tag = kCloseMenuTag});
}

// There is no separate flag: the section is open exactly while a sound row is in the list.
bool SettingsLayer::isVolumeExpanded() const {
    return std::ranges::any_of(_rowNames, isSoundRow);
}

void SettingsLayer::setVolumeExpanded(bool expanded) {
    // Clearing first keeps a repeated call from adding the row twice. The insert needs at least
    // one name in the list.
    std::erase_if(_rowNames, isSoundRow);
    if (expanded)
        _rowNames.insert(_rowNames.begin() + 1, kMusic);
    _table->reloadData();
}

void SettingsLayer::updateIfGuestLogin() {
    // Removed before it is added, so repeated calls leave a guest with one such row, at the end,
    // and others with none.
    std::erase(_rowNames, kChangeName);
    if (AppCore::getDelegate()->isLoggedInViaGuest())
        _rowNames.push_back(kChangeName);
    _table->reloadData();
}

TableViewCell* SettingsLayer::tableCellAtIndex(TableView* table, int index) {
    auto* cell = static_cast<SettingsCell*>(table->dequeueCell());
    // A new cell is made only when there is none to reuse; show() then fills either kind. An index
    // past the names makes at() throw.
    if (!cell)
        cell = make<SettingsCell>(tableCellSizeForIndex(table, index));
    cell->show(_rowNames.at(index));
    return cell;
}

void SettingsLayer::tableCellTouched(TableView*, TableViewCell* cell) {
    auto* row = static_cast<SettingsCell*>(cell);
    // A copy: the action may reload the table, which gives the cell another row.
    allButtonCallback(row, std::string(row->getCaption()));
}
