// The members of the application object, grouped by topic. Only its own sources include this.
#pragma once

#include "app/AppRecords.h"
#include "app/AppTypes.h"
#include "app/tables/MirrorHost.h"
#include "engine/core/Ref.h"
#include "model/records/GiftRecords.h"
#include "model/records/ProductRecords.h"
#include "model/records/SnapshotRecords.h"
#include "sdk/ads/FacebookAdHandler.h"
#include "sdk/social/FacebookHandler.h"

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <optional>

class CMainApp;
class ChatSqliteHelper;
class InviteLayer;
class SettingsLayer;
class VexloGameScene;

struct AppState {
    explicit AppState(AppCore& app);
    ~AppState();

    /// Java's threads read and write these too.
    struct Lifecycle {
        std::atomic<bool> isInForeground = false;
        std::atomic<float> safeAreaTop = 0;
        std::atomic<float> safeAreaBottom = 0;
        std::atomic<float> safeAreaLeft = 0;
        std::atomic<float> safeAreaRight = 0;
        std::int64_t backgroundEnteredAtMs = 0;
        bool networkChangedInBackground = false;
    } lifecycle;

    struct Screens {
        engine::Weak<PopUpDialog> messagePopup;
        engine::Weak<PopUpDialog> timedPopup;
        engine::Weak<PopUpDialog> inputPopup;
        engine::Weak<PopUpDialog> guestNamePopup;
        engine::Weak<PopUpDialog> oneButtonPopup;
        engine::Weak<SettingsLayer> settingsLayer;
        engine::Weak<InviteLayer> inviteLayer;
        engine::Weak<engine::Node> storeNode;
        CallBackHandler* settingsHandler = nullptr;
        std::array<int, 9> fontSizes{};
    } screens;

    struct Login {
        std::unique_ptr<CMainApp> wrapper;
        bool isGuestSession = false;
        /// A switch of the login's kind waits for the session to close.
        bool pendingSocialLogin = false;
        bool pendingGoogleLogin = false;
        bool pendingAppleLogin = false;
        int reloginAttempts = 0;
    } login;

    struct Player {
        /// Exists while the session is open.
        std::unique_ptr<CFriend> myFriend;
        PlayerInfo myPlayerInfo;
        std::string myNickname;
        std::string moneyText;
        std::string myXP;
        std::string myEnergy;
        std::string myLevel = "0";
        std::string myTrophies = "0";
        std::string gameType = "public";
    } player;

    struct Tables {
        explicit Tables(AppCore& app);

        MirrorHost host;
        /// At most one.
        std::vector<std::unique_ptr<VexloGameData>> gameObjects;
        VexloGameData* currentGame = nullptr;
        /// On display or about to be. Null as soon as the lobby is asked for.
        engine::Weak<VexloGameScene> gameScene;
        /// From the question for an unfinished table until its snapshot, or the answer that there is none.
        bool isRejoining = false;
        /// False while the scene is being rebuilt, when the mirror's items would be shown twice.
        bool tableSceneReady = true;
        bool tutorialMode = false;
    } tables;

    GameStuffStruct gameStuff;
    std::map<std::string, std::string> pendingDeepLink;
    std::optional<AccountDeletionRequest> accountDeletionNotice;

    struct Shop {
        std::optional<CustomProductAndOfferInfoStruct> productList;
        std::string productStoreSource;
    } shop;

    struct Admin {
        std::vector<AppAdminMessage> pendingAdminMessages;
        /// Those that came while the lobby was on its way: the screen on display would have taken them with it.
        std::vector<AppAdminMessage> heldForLobby;
        std::optional<LoyaltyBonus> loyaltyBonus;
        std::string adminWebUrl;
        std::vector<AlertStruct> adminAlerts;
    } admin;

    struct Ads {
        /// Of the video of our own that is being shown.
        std::string videoAdUrl;
        std::string videoAdReward;
        bool rewardedVideoButtonState = false;
        bool freeEnergyButtonState = false;
        std::map<std::string, ulmek::FacebookNativeAd> nativeAds;
    } ads;

    struct Friends {
        std::vector<std::unique_ptr<CFriend>> friendsList;
        std::vector<std::string> onlinePlayers;
        std::optional<VexloLeaderInfoStruct> leaderBoard;
        std::vector<VexloLeaderInfo> topPlayers;
        std::vector<VexloLeaderInfo> playersAround;
    } friends;

    /// A result of the social network that came while the screen was closed or the session down.
    struct PendingGifts {
        std::optional<std::vector<SendGiftPlayerDetailsStruct>> pendingGiftList;
        std::optional<SendGiftPlayerDetailsStruct> pendingGift;
        std::optional<VexloSendGiftStruct> pendingSentGift;
        Invite pendingInvite;
    };

    struct Gifts {
        std::vector<ReceivedGiftsStruct> receivedGifts;
        std::optional<SendReceiveGiftUIData> giftScreenTexts;
        PendingGifts pending;
    } gifts;

    struct Chat {
        std::vector<std::string> serverPdms;
        std::unique_ptr<ChatSqliteHelper> chatStore;
        std::optional<std::vector<std::string>> extraPdms;
        std::string lastEnteredText;
    } chat;

    struct Sharing {
        std::vector<std::string> shareAppList;
        /// The messaging app is missing; the next private table says so.
        bool shareFailed = false;
    } sharing;

    struct OtherModes {
        int globalState = 0;
        std::string previousHost;
        bool markedAsWatching = true;
        int timeDiff = 0;
        std::string energyForPublic;
        std::string energyForParty;
        int maxQuestionsInRound = 0;
        bool watchingPlayerStateHTH = false;
        bool joinPlayerStateHTH = false;
        bool partyNameChanged = false;
        bool partyAdminChanged = false;
        bool partyCheckBoxState = true;
        bool joinPartyStatus = false;
        std::string energyStoreSource;
        std::string coinStoreSource;
        std::string freeEnergyPopupSource;
        std::string loginPopupSource;
        std::string themeImageUrl;
        int themeBackgroundImage = 0;
        int emoticonUsedCount = 0;
        std::optional<AchievementsStruct> achievements;
    } modes;
};
