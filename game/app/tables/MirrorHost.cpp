/*
 * Passes a table mirror's questions and notices on to the application, so that the mirror needs
 * only the TableHost interface and not AppCore. Friend names come from the friend store of
 * g_mainApp, and notifications go through a static function of AppCore; the other calls use the
 * stored reference.
 */
#include "app/tables/MirrorHost.h"

#include "app/AppInternals.h"

bool MirrorHost::isMe(const std::string& jid) {
    return _app.isMe(jid);
}

std::string MirrorHost::myFullJid() {
    const CFriend* me = _app.getMineInfo();
    // Without a record for the local player the answer is an empty string, not an error.
    return me ? me->GetJid().Str() : std::string();
}

std::optional<std::string> MirrorHost::friendNameForNode(const std::string& node) {
    if (const CFriend* entry = g_mainApp->GetFriendStore()->GetFriendByNode(node))
        return entry->GetFriendName();
    // Tells a node that isn't in the friend store apart from a friend whose name is empty.
    return std::nullopt;
}

void MirrorHost::updateUIOnNetworkEvent(VexloAnimation item) {
    _app.updateUIOnNetworkEvent(std::move(item));
}

void MirrorHost::hideMoveButtons() {
    _app.hideMoveButtons();
}

void MirrorHost::showChatBubble(const GameMsgStruct& message) {
    _app.showChatBubble(message);
}

void MirrorHost::askForActiveTable(const std::string& reason) {
    _app.askForActiveTable(reason);
}

void MirrorHost::syncVexloTable(const std::string& error) {
    _app.syncVexloTable(error);
}

bool MirrorHost::IsApplicationRunningInBackground() {
    return _app.IsApplicationRunningInBackground();
}

std::string MirrorHost::getPlayerAvatar(const std::string& jid) {
    return _app.getPlayerAvatar(jid);
}

void MirrorHost::ShowActionBarNotification(const std::string& message, bool flag, const std::string& tableJid,
                                           const std::string& picture) {
    AppCore::ShowActionBarNotification(message, flag, tableJid, picture);
}
