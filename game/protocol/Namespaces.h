// The namespace of every message. A message's elements all live in its namespace.
#pragma once

#include <string_view>

namespace wire::ns {

// The table.
inline constexpr std::string_view kPlay = "zirn:iq:play";
// The constants view string literals, which live as long as the program. They can therefore name
// the child that an IqPushTask watches, whose texts must outlive the task.
inline constexpr std::string_view kCreateTable = "zirn:iq:createtable";
inline constexpr std::string_view kJoinPrivateTable = "zirn:iq:joinprivatetable";
inline constexpr std::string_view kStart = "game:iq:start";
inline constexpr std::string_view kActiveTable = "game:iq:activetable";
// Prefixes vary within a group: this one begins with "game", while kJoinPrivateTable begins with
// "zirn". A namespace can't be put together from a constant's name.
inline constexpr std::string_view kJoinActiveTable = "game:iq:joinactivetable";
inline constexpr std::string_view kSync = "zirn:iq:sync";
inline constexpr std::string_view kCollectingPot = "zirn:iq:collectingpot";
inline constexpr std::string_view kHand = "zirn:iq:hand";
inline constexpr std::string_view kFloor = "zirn:iq:floor";
inline constexpr std::string_view kFloorState = "zirn:iq:floorstate";
inline constexpr std::string_view kRedeal = "zirn:iq:redeal";
inline constexpr std::string_view kBidTurn = "zirn:iq:bidturn";
// This text also begins those of kBidTurn and kBidValue, so only a comparison of the whole text
// tells the three apart. The same holds for kFloor and kFloorState, and for kMove and
// kMoveReceived.
inline constexpr std::string_view kBid = "zirn:iq:bid";
inline constexpr std::string_view kBidValue = "zirn:iq:bidval";
inline constexpr std::string_view kTurn = "zirn:iq:turn";
inline constexpr std::string_view kMove = "zirn:iq:move";
inline constexpr std::string_view kMoveReceived = "zirn:iq:moverecv";
inline constexpr std::string_view kResult = "zirn:iq:result";
inline constexpr std::string_view kUpdateSeat = "zirn:iq:updateseat";
inline constexpr std::string_view kUpdateMoney = "zirn:iq:updatemoney";
inline constexpr std::string_view kLeave = "zirn:iq:leave";
inline constexpr std::string_view kActive = "zirn:iq:active";
inline constexpr std::string_view kDeactive = "zirn:iq:deactive";
inline constexpr std::string_view kKill = "zirn:iq:kill";

// The game's services.
inline constexpr std::string_view kGameStuff = "zirn:iq:gamestuff";
// Differs from kPlatformLeaderBoard only in the prefix, so the part after the last colon doesn't
// identify a message.
inline constexpr std::string_view kLeaderBoard = "zirn:iq:leaderboard";
inline constexpr std::string_view kProductList = "game:iq:productlist";
inline constexpr std::string_view kPdm = "game:iq:pdm";
inline constexpr std::string_view kReceivedGiftList = "zirn:iq:receivedgiftlist";
// The capitals matter: XML compares namespaces character by character, and a lower-case spelling
// would match nothing.
inline constexpr std::string_view kRefreshGiftList = "zirn:iq:refreshGiftList";
inline constexpr std::string_view kSendGifts = "zirn:iq:sendgifts";
inline constexpr std::string_view kGiftButtonAction = "zirn:iq:giftbuttonaction";
inline constexpr std::string_view kRewardedVideoChips = "zirn:iq:rewardedvideochips";
inline constexpr std::string_view kTutorial = "zirn:iq:tutorial";
inline constexpr std::string_view kDeleteData = "zirn:iq:deletedata";
inline constexpr std::string_view kAccountDeletion = "zirn:iq:accountdeletion";

// The platform.
inline constexpr std::string_view kPing = "google:relay";
// Easily confused with the next one: the text ending in "devicetoken" belongs to kPushToken, while
// kDeviceToken ends in "deviceid".
inline constexpr std::string_view kPushToken = "jabber:iq:devicetoken";
inline constexpr std::string_view kDeviceToken = "jabber:iq:deviceid";
inline constexpr std::string_view kVCards = "ulmek:game:vcards";
inline constexpr std::string_view kDeeplink = "ulmek:game:deeplink";
inline constexpr std::string_view kAdminMessage = "ulmek:game:adminmessage";
inline constexpr std::string_view kAnalyticsParameters = "game:iq:analyticsparameters";
inline constexpr std::string_view kPayment = "ulmek:iq:payment";
inline constexpr std::string_view kPaymentFailure = "ulmek:iq:paymentfailure";
inline constexpr std::string_view kPlatformLeaderBoard = "vexlo:iq:leaderboard";
inline constexpr std::string_view kGamesList = "game:iq:list";
// The text says "confirm" and that of the response says "reply", so a search for the constants'
// names won't find these messages in a log of the traffic.
inline constexpr std::string_view kGameRequest = "game:iq:confirm";
inline constexpr std::string_view kGameRequestResponse = "game:iq:reply";
// Four parts, where most have three, kPing has two and kVCardTemp has one. Code that splits at the
// colons can't count on a fixed number.
inline constexpr std::string_view kFeaturedTheme = "game:iq:broadcast:featuredtheme";
inline constexpr std::string_view kPurchaseTheme = "game:iq:purchasetheme";
inline constexpr std::string_view kThemeHash = "game:iq:themehash";
inline constexpr std::string_view kThemeItems = "game:iq:themeitems";
inline constexpr std::string_view kUlmekAd = "game:iq:ulmekad";
inline constexpr std::string_view kShowAd = "game:iq:ad";
inline constexpr std::string_view kFbPost = "game:iq:fbpost";
inline constexpr std::string_view kFacebookInvitation = "game:iq:facebook:invitation";
inline constexpr std::string_view kChatActions = "game:iq:chatactions";
inline constexpr std::string_view kPromotions = "game:iq:promotions";
inline constexpr std::string_view kGiftsHash = "game:iq:giftshash";
inline constexpr std::string_view kGiftItems = "game:iq:giftitems";
inline constexpr std::string_view kGiftBuy = "game:iq:giftbuy";
// The text neither follows the constant's name nor keeps to lower case. It also turns round the
// two words of kGiftBuy, "giftbuy" there and "buygift" here.
inline constexpr std::string_view kGiftCost = "game:iq:buygiftRes";
inline constexpr std::string_view kReceiveGift = "game:iq:recvgift";

// Standard XMPP.
inline constexpr std::string_view kRoster = "jabber:iq:roster";
// In the vCard standard the child element is `vCard`, not `query`, so queryOf() finds nothing in
// such a stanza. kVCards is a separate namespace, and neither can stand in for the other.
inline constexpr std::string_view kVCardTemp = "vcard-temp";

} // namespace wire::ns
