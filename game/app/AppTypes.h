// The types that AppCore.h only names, and the small ones that belong to it.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Image;
class Node;
class Sprite;
} // namespace engine

namespace buzz {
class Jid;
}

namespace talk_common {
struct JoinActiveGameStruct;
}

namespace ulmek {
struct UResponse;
}

class CFriend;
class ChatLayer;
class GamePlayLayer;
class LoadingDialog;
class MainScene;
class PopUpDialog;
class SendReceiveGiftsLayer;
class VexloGameData;
class VexloTutorialLayer;

enum class MessageReceivedType;
enum class VexloAnimationEvent;
enum class VexloGameState;

template <class Code>
struct TableEvent;
using VexloAnimation = TableEvent<VexloAnimationEvent>;

struct AccountDeletionRequest;
struct AchievementsStruct;
struct AppAdminMessage;
struct AppFriendsList;
struct AppLeaveTableReceived;
struct AppMessageReceived;
struct AppPlayerInfo;
struct AppState;
struct BeganGameListenerStruct;
struct BidTurnListenerStruct;
struct BidValStruct;
struct BootValStruct;
struct CardReceivedStruct;
struct CustomProductAndOfferInfoStruct;
struct FloorCardStruct;
struct FriendInfo;
struct GameMsgStruct;
struct GamePdmsStruct;
struct GameStuffStruct;
struct Invite;
struct LevelInfoStruct;
struct MakeBidStruct;
struct MoveInfo;
struct PlayerInfo;
struct PlayerTurnListenerStruct;
struct ProductInfoStruct;
struct ReceivedGiftsList;
struct ReceivedGiftsStruct;
struct RedealValStruct;
struct SendFloorStruct;
struct SendGiftPlayerDetailsStruct;
struct SendGiftsStruct;
struct SendReceiveGiftUIData;
struct StartNewStruct;
struct TableInfo;
struct UpdateMoneyStruct;
struct UpdateSeatStruct;
struct VCardInfoStrt;
struct VexloGameResultStruct;
struct VexloLeaderInfo;
struct VexloLeaderInfoStruct;
struct VexloSendGiftStruct;

struct SafeArea {
    float top = 0;
    float bottom = 0;
    float left = 0;
    float right = 0;
};

/// Hears of switched settings.
class CallBackHandler {
public:
    virtual ~CallBackHandler() = default;
    virtual void onSettingChanged(const std::string& name) = 0;
    virtual void onResyncRequested() = 0;
};

/// Where a link came from. The game runs all links alike.
enum class CallBackDialogType { None };
enum class AdInvokeSourceType { None };

/// A friend who was chosen for an invitation.
struct EnergyRewardStruct {
    std::string address; ///< The JID of a game friend, else the social id.
    std::string name;
    std::string pictureLink;
};
