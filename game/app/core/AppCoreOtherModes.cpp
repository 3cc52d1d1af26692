/*
 * Holds the values that screens share about parties, energy, stores and themes, and handles the
 * dialogs around joining a public table. Most methods just write or read one field of
 * _state->modes, and a value stays until it is set again. The store and achievement calls also set
 * _state->screens.storeNode, which decides where showInviteLayer puts its panel.
 */
#include "app/AppInternals.h"

#include "base/Text.h"

using namespace app;

namespace {

constexpr const char* kParty = "party";

} // namespace

void AppCore::createAPartyTable() {
    // The empty id keeps joinPublicTable from showing a joining text, so the creating text is the
    // one that appears.
    joinPublicTable(kParty, "");
    showMessageDialog(POPUP_MESSAGE, "Creating Party");
}

void AppCore::joinPublicTable(const std::string& type, const std::string& tableId) {
    // An empty type keeps the current game type, and an empty tableId shows no dialog. For
    // example, "tournament" with a table id sets the type and shows "Joining game . . .", while
    // "party" with an id shows "Joining party . . .".
    if (!type.empty())
        setGameType(type);
    if (!tableId.empty())
        showMessageDialog(POPUP_MESSAGE, type == kParty ? "Joining party . . ." : "Joining game . . .");
}

void AppCore::sendStartTournament(const std::string& tableId) {
    joinPublicTable("tournament", tableId);
}

void AppCore::OnJoinPublicTableError(const std::string& text) {
    // Takes down the joining or creating text before the error is shown.
    removeMessageDialog();
    // Lack of energy is recognised by this exact sentence. If its wording changes, even by a
    // character, the player gets a timed error in place of the offer to buy.
    if (text == "Error! You do not have energy to play for now.") {
        const auto answer = [this](bool buy) {
            removeInputDialog(POPUP_MESSAGE);
            // Also clears the panels when the answer is No; only Yes goes on to the store.
            hideAnyOpenLayers(nullptr);
            if (buy) {
                // Set before the store call, so the source is already in place when that call
                // runs.
                setEnergyStoreSource("Low energy popup");
                getIAPListForEnergy(true, nullptr);
            }
        };
        showMessageDialogWithPositiveNegativeButtons(POPUP_BUY, "You are running out of energy. Get more energy",
                                                     answer, "Yes", "No");
    } else if (!text.empty()) {
        showTimedError(text, kNoticeSeconds);
    }
    logDebug("Could not join a public table: " + text);
    // Both entries are cleared on every join error, without waiting for the answer to the energy
    // offer.
    defaults().setStringForKey("PartyCode", "");
    defaults().setStringForKey("PublicJoin", "");
}

void AppCore::OnGetPlayerInfoError(const std::string& text, const std::string&) {
    showTimedError(text, kBriefSeconds);
}

void AppCore::getIAPListForEnergy(bool, engine::Node* node) {
    // Null is allowed and makes showInviteLayer fall back to the screen on display.
    _state->screens.storeNode = node;
    // A missing product list gives an error, an empty one gives no message, and a filled one
    // clears the "StoreOpen" entry.
    if (!getProductList())
        showTimedError("No Products Found", kBriefSeconds);
    else if (!getProductList()->getProducts().empty())
        defaults().setStringForKey("StoreOpen", "");
}

void AppCore::getAllAchievements(bool, engine::Node* node) {
    // From here on showInviteLayer attaches a new panel to this node.
    _state->screens.storeNode = node;
}

const AchievementsStruct* AppCore::getAchievementStruct() {
    // The pointer leads into _state, so it must not be kept beyond a change of the achievements.
    if (_state->modes.achievements)
        return &*_state->modes.achievements;
    // A miss also drops the store node, so this getter can change where the invite panel appears.
    _state->screens.storeNode = nullptr;
    return nullptr;
}

void AppCore::scheduleEnergyRefill(float) {
    // Takes its own timer off the scheduler, so a tick that arrives here is the last.
    engine::scheduler().unschedule(this, "scheduleEnergyRefill");
}

void AppCore::setPreviousHost() {
    // Takes the domain as it is at this moment, so call it before the session moves to another
    // one.
    _state->modes.previousHost = sessionDomain();
}

int AppCore::getEnergyForPublic() const {
    return base::numberOrZero(_state->modes.energyForPublic);
}

int AppCore::getEnergyForParty() const {
    return base::numberOrZero(_state->modes.energyForParty);
}

void AppCore::setGlobalState(int state) {
    _state->modes.globalState = state;
}

int AppCore::getGlobalState() const {
    return _state->modes.globalState;
}

std::string AppCore::getPreviousHost() const {
    return _state->modes.previousHost;
}

bool AppCore::isMarkedAsWatching() const {
    return _state->modes.markedAsWatching;
}

int AppCore::getTimeDiff() const {
    return _state->modes.timeDiff;
}

void AppCore::setMaxNumberOfQuestionsInRound(int count) {
    _state->modes.maxQuestionsInRound = count;
}

int AppCore::getMaxNumberOfQuestionsInRound() const {
    return _state->modes.maxQuestionsInRound;
}

void AppCore::setWatchingPlayerStateHTH(bool watching) {
    _state->modes.watchingPlayerStateHTH = watching;
}

void AppCore::setJoinPlayerStateHTH(bool joined) {
    _state->modes.joinPlayerStateHTH = joined;
}

void AppCore::PartyNameChanged(bool changed) {
    _state->modes.partyNameChanged = changed;
}

// Reading does not clear the flag; a caller that has dealt with the change must call
// PartyNameChanged(false).
bool AppCore::isPartyNameChanged() const {
    return _state->modes.partyNameChanged;
}

void AppCore::PartyAdminChanged(bool changed) {
    _state->modes.partyAdminChanged = changed;
}

// Like the name flag, this one stays set until PartyAdminChanged(false).
bool AppCore::isPartyAdminChanged() const {
    return _state->modes.partyAdminChanged;
}

void AppCore::setPartyCheckBoxState(bool checked) {
    _state->modes.partyCheckBoxState = checked;
}

bool AppCore::PartyCheckBoxState() const {
    return _state->modes.partyCheckBoxState;
}

void AppCore::setJoinPartyStatus(bool joined) {
    _state->modes.joinPartyStatus = joined;
}

bool AppCore::getJoinPartyStatus() const {
    return _state->modes.joinPartyStatus;
}

// The energy offers set this just before they call getIAPListForEnergy. The last source stays, so
// a new way into the store has to set its own.
void AppCore::setEnergyStoreSource(const std::string& source) {
    _state->modes.energyStoreSource = source;
}

std::string AppCore::getEnergyStoreSource() const {
    return _state->modes.energyStoreSource;
}

// The buy_chips admin message sets this when its offer is accepted.
void AppCore::setCoinStoreSource(const std::string& source) {
    _state->modes.coinStoreSource = source;
}

std::string AppCore::getCoinStoreSource() const {
    return _state->modes.coinStoreSource;
}

void AppCore::setFreeEnergyPopupSource(const std::string& source) {
    _state->modes.freeEnergyPopupSource = source;
}

std::string AppCore::getFreeEnergyPopupSource() const {
    return _state->modes.freeEnergyPopupSource;
}

void AppCore::setLoginPopupSource(const std::string& source) {
    _state->modes.loginPopupSource = source;
}

std::string AppCore::getLoginPopupSource() const {
    return _state->modes.loginPopupSource;
}

std::string AppCore::getThemeImageUrl() const {
    return _state->modes.themeImageUrl;
}

int AppCore::getThemeBackgroundImage() const {
    return _state->modes.themeBackgroundImage;
}

void AppCore::setEmoticonUsedValue(int emoticon) {
    // Replaces the count and does not add to it: 3 followed by 2 leaves 2.
    _state->modes.emoticonUsedCount = emoticon;
}

int AppCore::GetEmoticonUsedValue() const {
    return _state->modes.emoticonUsedCount;
}
