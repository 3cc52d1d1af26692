// All that the session controller reports.
#pragma once

#include "xmpp/Jid.h"
#include "xmpp/Signal.h"

#include <string>
#include <vector>

class CFriend;
enum class MessageReceivedType;
struct AdminMessageInfo;
struct FriendInfo;
struct GameChatActionStruct;
struct GamePdmsStruct;
struct GamesListItemStruct;
struct GiftInfo;
struct PaymentReceiptResult;
struct PlayerTableInfo;
struct ProductAndOfferInfoStruct;
struct ProductInfoStruct;
struct PromotionalGame;
struct VCardInfoStrt;
struct VirtualGiftStore;
struct VirtualTheme;
struct VirtualThemeStore;

/// Emitted on the main thread, but for SignalInitListeners. A receiver copies the records that it wants to keep.
struct SessionSignals {
    using Text = const std::string&;

    // The session

    sigslot::signal<> SignalStateChange;
    /// On the network thread, once for each login: the time to start push listeners.
    sigslot::signal<> SignalInitListeners;
    sigslot::signal<> SignalLoggedIn;
    /// The close code, its subcode, and whether a new login is wanted.
    sigslot::signal<int, int, bool> SignalLoggedOut;
    /// The last known address of the server has failed. SignalLoggedOut follows.
    sigslot::signal<> SignalCheckForMaintenance;
    /// The class of a request that went unanswered.
    sigslot::signal<Text> SignalTaskTimedOut;

    // Pushes

    /// The sender, the text, its kind, and whether it was delayed.
    sigslot::signal<const buzz::Jid&, Text, MessageReceivedType, bool> SignalMessageReceived;
    sigslot::signal<const AdminMessageInfo&> SignalAdminMessageReceived;
    sigslot::signal<Text> SignalDeepLinkReceived;
    sigslot::signal<Text> SignalFBPostReceived;

    // Friends

    /// One page, and whether it is the last.
    sigslot::signal<std::vector<FriendInfo>&, bool> SignalFriendsList;
    /// A push has repeated the status that this friend had.
    sigslot::signal<CFriend*> SignalFriendStatus;
    sigslot::signal<const std::vector<CFriend*>&> SignalFriendList;
    sigslot::signal<const std::vector<CFriend*>&> SignalFriendsLeaderBoard;
    sigslot::signal<Text> SignalFacebookInvitationSuccess;
    sigslot::signal<Text> SignalFacebookInvitationError;

    // Profile cards and the push token

    sigslot::signal<const VCardInfoStrt&> SignalVcardInfoSuccess;
    sigslot::signal<> SignalVcardInfoError;
    sigslot::signal<> SignalVCardSet;
    sigslot::signal<const buzz::Jid&, bool> SignalVCardError;
    sigslot::signal<const buzz::Jid&, Text, Text, Text, bool> SignalBuddyVCardUpdated;
    sigslot::signal<> SignalSetPushTokenSuccess;
    sigslot::signal<> SignalSetPushTokenError;

    // Buying chips

    /// Also when the store has failed; the products then lack its details.
    sigslot::signal<const ProductAndOfferInfoStruct*> SignalGetProductListSuccess;
    /// The store has sold it. The server hasn't seen the receipt yet.
    sigslot::signal<const ProductInfoStruct&> SignalPurchaseSuccess;
    sigslot::signal<Text> SignalPurchaseError;
    /// The error, and the product's id.
    sigslot::signal<Text, Text> SignalPurchaseFailed;
    /// The purchase data.
    sigslot::signal<Text> SignalPaymentReceiptSuccess;
    sigslot::signal<const PaymentReceiptResult&> SignalPaymentReceiptError;

    // Gift items

    sigslot::signal<Text> SignalBuyGiftItemReceived;
    sigslot::signal<Text> SignalBuyGiftItemError;
    sigslot::signal<const GiftInfo&> SignalBuyGiftItemSuccess;
    sigslot::signal<Text> SignalGetGiftStoreHashError;
    sigslot::signal<Text> SignalGetGiftStoreHashSuccess;
    sigslot::signal<Text> SignalGetGiftStoreItemsError;
    sigslot::signal<Text, const VirtualGiftStore&> SignalGetGiftStoreItemsSuccess;
    sigslot::signal<Text, Text, Text> SignalGiftItemReceived;

    // Themes

    sigslot::signal<Text> SignalGetThemeStoreHashError;
    sigslot::signal<Text> SignalGetThemeStoreHashSuccess;
    sigslot::signal<Text> SignalGetThemeStoreItemsError;
    sigslot::signal<Text, const VirtualThemeStore&> SignalGetThemeStoreItemsSuccess;
    sigslot::signal<const VirtualTheme&> SignalPurchaseThemeError;
    sigslot::signal<const VirtualTheme&> SignalPurchaseThemeSuccess;
    sigslot::signal<const VirtualTheme&> SignalFeaturedThemeReceived;

    // Chat and other games

    sigslot::signal<const GameChatActionStruct&> SignalChatActionSuccess;
    sigslot::signal<const GameChatActionStruct&> SignalChatActionError;
    sigslot::signal<const GamePdmsStruct&> SignalGetPdmsSuccess;
    sigslot::signal<Text> SignalGetPdmsError;
    sigslot::signal<const std::vector<PromotionalGame>&> SignalGamePromotionsSuccess;
    sigslot::signal<Text> SignalGamePromotionsError;

    // Never emitted in this game

    sigslot::signal<const std::vector<GamesListItemStruct>&> SignalGamesList;
    sigslot::signal<const PlayerTableInfo&> SignalPlayerTableInfo;
    sigslot::signal<Text, Text> SignalStringPair;
    sigslot::signal<Text> SignalText;
};
