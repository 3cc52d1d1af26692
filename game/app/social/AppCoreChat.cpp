/*
 * Connects chat to the screen on display, the chat server and the local store of ready-made
 * messages. Incoming messages go to the current game and are dropped when there is none.
 * Ready-made messages have two sources, the list the server sends after login and the player's own
 * in the local store.
 */
#include "app/AppInternals.h"

#include "mirror/VexloGameData.h"
#include "protocol/Addresses.h"
#include "protocol/services/SettingsTasks.h"
#include "social/chat/ChatLayer.h"
#include "social/chat/ChatSqliteHelper.h"
#include "table/layer/GamePlayLayer.h"

using namespace app;

namespace {

/// Also its z-order.
constexpr int kChatTag = 3002;

// The store is opened on first use and then shared, so reading the list and saving to it work on
// the same object.
ChatSqliteHelper& openStore(AppState::Chat& chat) {
    if (!chat.chatStore)
        chat.chatStore = std::make_unique<ChatSqliteHelper>();
    return *chat.chatStore;
}

} // namespace

void AppCore::showChatLayerFor(const std::string& jid, bool closeAfterSend) {
    if (engine::Node* screen = screenOnDisplay())
        screen->addChild(ChatLayer::createLayer(jid, closeAfterSend), kChatTag, kChatTag);
}

ChatLayer* AppCore::getChatLayer() const {
    return screenOnDisplay() ? screenOnDisplay()->getChildByTag<ChatLayer>(kChatTag) : nullptr;
}

void AppCore::removeChatLayer() {
    if (getChatLayer() && getGamePlayLayer())
        getGamePlayLayer()->removeChildByTag(kChatTag);
}

void AppCore::sendGameMessage(const std::string& jid, const std::string& text, const std::string& to) {
    // A non-empty recipient in the last argument takes precedence over the first one.
    jabber()->SendMessageW(orElse(to, jid), text);
}

void AppCore::showChatBubble(const GameMsgStruct& message) {
    if (GamePlayLayer* table = getGamePlayLayer())
        table->showChatBubble(message);
}

void AppCore::OnMessageReceived(const buzz::Jid& from, const std::string& text, MessageReceivedType type,
                                bool delayed) {
    // The flag becomes a number in the message struct: true is 1.0, false is 0.0.
    OnMessageReceived({.text = text, .from = from, .delayed = delayed ? 1.0 : 0.0, .type = type});
}

void AppCore::OnMessageReceived(const AppMessageReceived& message) {
    if (VexloGameData* game = getCurrentGame())
        game->handleMessageReceived(message);
}

void AppCore::getPdmListFromServer() {
    sendRequest(buzz::Request(&talk_common::GetPdmsTask::GetPdms, wire::gameService())
                    .Then(onAccepted(this, &AppCore::OnGetPdmsSuccess)));
}

void AppCore::OnGetPdmsSuccess(const GamePdmsStruct& reply) {
    // Each reply replaces the whole list and adds nothing to the old one.
    _state->chat.serverPdms = reply.pdms;
}

AppCore::Texts AppCore::getPdmsArray() const {
    return _state->chat.serverPdms;
}

// Gives a reference into the store, so changes made by a caller reach the store's own list, unlike
// the copy from getPdmsArray.
AppCore::Texts& AppCore::getPdmList() {
    return openStore(_state->chat).getClientPDMs();
}

void AppCore::addPdmToDb(const std::string& text) {
    openStore(_state->chat).savePDM(text);
}

const AppCore::Texts* AppCore::getPDMs() const {
    return pointerTo(_state->chat.extraPdms);
}

std::string AppCore::getLastEnteredText() const {
    return _state->chat.lastEnteredText;
}
