// The results that are only handed over to the main thread.
#include "talk/session/Internals.h"

#include "protocol/records/Community.h"
#include "protocol/records/GamePdms.h"
#include "protocol/records/GiftStore.h"
#include "protocol/records/Themes.h"

// Results pass through here on their way from a task to the game: each handler gives its arguments
// unchanged to emitOnMain() with the matching signal. None of them reads or changes the session's
// state, so they can be called from the network thread, as the tasks' callbacks do. Handler and
// signal must list their parameters in the same order. Where success and failure have separate
// signals, a receiver that waits for the outcome has to connect to both.
void CJabber::OnMessageReceived(const buzz::Jid& from, const std::string& text, MessageReceivedType type,
                                bool delayed) {
    emitOnMain(SignalMessageReceived, from, text, type, delayed);
}

// Also reached when a card was set, since sendCardRequest() sends both kinds of answer here.
void CJabber::OnVcardInfoSuccess(const VCardInfoStrt& card) {
    emitOnMain(SignalVcardInfoSuccess, card);
}

void CJabber::OnVcardInfoError() {
    emitOnMain(SignalVcardInfoError);
}

void CJabber::OnVCardSet() {
    emitOnMain(SignalVCardSet);
}

void CJabber::OnVCardError(const buzz::Jid& jid, bool wasSet) {
    emitOnMain(SignalVCardError, jid, wasSet);
}

// The three texts have the same type, so swapping two of them would still compile and reach
// receivers in the wrong order.
void CJabber::OnBuddyVCardUpdated(const buzz::Jid& jid, const std::string& first, const std::string& second,
                                  const std::string& third, bool flag) {
    emitOnMain(SignalBuddyVCardUpdated, jid, first, second, third, flag);
}

// A token request that times out comes neither here nor to the error below, but to
// OnPingmeBackFailed().
void CJabber::OnSetPushTokenSuccess() {
    emitOnMain(SignalSetPushTokenSuccess);
}

void CJabber::OnSetPushTokenError() {
    emitOnMain(SignalSetPushTokenError);
}

// The list may be empty, as askForPromotions() turns a missing one into an empty one.
void CJabber::OnGamePromotionsSuccess(const std::vector<PromotionalGame>& games) {
    emitOnMain(SignalGamePromotionsSuccess, games);
}

// askForPromotions() passes the fixed text "Error", so receivers learn no cause from it.
void CJabber::OnGamePromotionsError(const std::string& error) {
    emitOnMain(SignalGamePromotionsError, error);
}

void CJabber::OnFacebookInvitationSuccess(const std::string& requestId) {
    emitOnMain(SignalFacebookInvitationSuccess, requestId);
}

// The text is the task's reply, handed on as it came, for one invited id and for a list alike.
void CJabber::OnFacebookInvitationError(const std::string& requestId) {
    emitOnMain(SignalFacebookInvitationError, requestId);
}

void CJabber::OnBuyGiftItemReceived(const std::string& cost) {
    emitOnMain(SignalBuyGiftItemReceived, cost);
}

void CJabber::OnBuyGiftItemError(const std::string& error) {
    emitOnMain(SignalBuyGiftItemError, error);
}

void CJabber::OnBuyGiftItemSuccess(const GiftInfo& gift) {
    emitOnMain(SignalBuyGiftItemSuccess, gift);
}

void CJabber::OnGetGiftStoreHashError(const std::string& error) {
    emitOnMain(SignalGetGiftStoreHashError, error);
}

void CJabber::OnGetGiftStoreHashSuccess(const std::string& hash) {
    emitOnMain(SignalGetGiftStoreHashSuccess, hash);
}

void CJabber::OnGetGiftStoreItemsError(const std::string& error) {
    emitOnMain(SignalGetGiftStoreItemsError, error);
}

void CJabber::OnGetGiftStoreItemsSuccess(const std::string& hash, const VirtualGiftStore& store) {
    emitOnMain(SignalGetGiftStoreItemsSuccess, hash, store);
}

// Mind the order: `to` comes before `from`, and both are plain strings.
void CJabber::OnGiftItemReceived(const std::string& index, const std::string& to, const std::string& from) {
    emitOnMain(SignalGiftItemReceived, index, to, from);
}

void CJabber::OnGetThemeStoreHashError(const std::string& error) {
    emitOnMain(SignalGetThemeStoreHashError, error);
}

void CJabber::OnGetThemeStoreHashSuccess(const std::string& hash) {
    emitOnMain(SignalGetThemeStoreHashSuccess, hash);
}

void CJabber::OnGetThemeStoreItemsError(const std::string& error) {
    emitOnMain(SignalGetThemeStoreItemsError, error);
}

void CJabber::OnGetThemeStoreItemsSuccess(const std::string& key, const VirtualThemeStore& store) {
    emitOnMain(SignalGetThemeStoreItemsSuccess, key, store);
}

// Hands back the theme and not an error text, unlike the failed store look-ups above.
void CJabber::OnPurchaseThemeError(const VirtualTheme& theme) {
    emitOnMain(SignalPurchaseThemeError, theme);
}

void CJabber::OnPurchaseThemeSuccess(const VirtualTheme& theme) {
    emitOnMain(SignalPurchaseThemeSuccess, theme);
}

void CJabber::OnFeaturedThemeReceived(const VirtualTheme& theme) {
    emitOnMain(SignalFeaturedThemeReceived, theme);
}

void CJabber::OnGetPdmsError(const std::string& error) {
    emitOnMain(SignalGetPdmsError, error);
}

void CJabber::OnGetPdmsSuccess(const GamePdmsStruct& messages) {
    emitOnMain(SignalGetPdmsSuccess, messages);
}

// Failure and success carry the same record, so only the signal tells them apart.
void CJabber::OnChatActionError(const GameChatActionStruct& action) {
    emitOnMain(SignalChatActionError, action);
}

void CJabber::OnChatActionSuccess(const GameChatActionStruct& action) {
    emitOnMain(SignalChatActionSuccess, action);
}
