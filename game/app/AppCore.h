// The application object: the hub between the session, the table mirror and the screens.
#pragma once

#include "app/AppTypes.h"
#include "engine/host/Application.h"
#include "sdk/ads/FacebookAdHandler.h"
#include "sdk/ads/TapjoyHandler.h"
#include "sdk/ads/UlmekVideoAdsHandler.h"
#include "sdk/social/ShareViaHandler.h"
#include "ui/PopUpType.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Runs on the main thread. Each group of operations has the source file that its heading names, and its members are
/// in AppState.h. A record that is passed by reference stays the caller's; a returned pointer only borrows.
class AppCore : public engine::Application,
                public ShareViaListener,
                public ulmek::TapjoyListener,
                public ulmek::facebookAdsListener,
                public ulmek::UlmekVideoAdsListener {
public:
    using Texts = std::vector<std::string>;
    using TextMap = std::map<std::string, std::string>;
    /// Gets true for the positive button.
    using Answer = std::function<void(bool)>;
    using GiftActions = std::vector<SendGiftPlayerDetailsStruct>;
    using EnergyRewards = std::vector<EnergyRewardStruct>;

    AppCore();
    ~AppCore() override;

    /// Null until the object is made.
    static AppCore* getDelegate() { return single; }

    // ---- Start-up and scenes: core/AppCoreLaunch.cpp

    bool applicationDidFinishLaunching() override;
    void initGLContextAttrs() override;
    static void addAllSpriteFrames();
    void showSplashForAndroid();
    void showStartingScene();
    void showMainScene(bool showTutorialMode, bool fromStartup);

    void InitiateFontSizes();
    int GET_FONT_SIZE_POINT_8() const { return fontSize(0); }
    int GET_FONT_SIZE_SMALLEST() const { return fontSize(1); }
    int GET_FONT_SIZE_SMALLER() const { return fontSize(2); }
    int GET_FONT_SIZE_SMALL() const { return fontSize(3); }
    int GET_FONT_SIZE_REGULAR() const { return fontSize(4); }
    int GET_FONT_SIZE_HEADING() const { return fontSize(5); }
    int GET_FONT_SIZE_LARGE() const { return fontSize(6); }
    int GET_FONT_SIZE_LARGER() const { return fontSize(7); }
    int GET_FONT_SIZE_VERY_VERY_LARGE() const { return fontSize(8); }

    // ---- Background, network and safe area: core/AppCoreLifecycle.cpp

    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void onApplicationWillTerminate();
    void OnNetworkConnectivityChanged(bool available);
    /// From any thread, like the safe area.
    bool IsApplicationRunningInBackground() const;
    void setSafeArea(float left, float top, float right, float bottom);
    SafeArea getSafeArea() const;
    /// The margin of every header and footer.
    float getMaxSafeAreaFromTopAndBelow() const;

    // ---- The session's opening and closing: session/AppCoreSession.cpp

    void OnLoggedIn();
    void OnStateChange() {}
    void OnLoggedOut(int error, int subError, bool relogin);
    void showNetworkRetryDialog();
    void reloginAttempt(float elapsed);
    void showFBButton(bool visible);
    void showAppleButton(bool visible);

    /// Set by the XMPP wrapper when a login starts.
    bool loginInProgress = false;

    // ---- The kinds of login: session/AppCoreLogin.cpp

    void doGuestLogin();
    void doFBLogin();
    void loginToFacebook();
    void checkForDirectFBLogin();
    void socialLoginDone(bool success);
    void doFBLogOut();
    void logout();
    void doGoogleLogin();
    void logoutFromGoogle() { hideAnyOpenLayers(nullptr); }
    void logoutFromApple() { hideAnyOpenLayers(nullptr); }
    void saveLastLogin();
    static std::string getLastLoginBeforeApple();
    void clearAppleLoginCredentials();
    /// The platform itself signs in with Google and Apple.
    void loginViaGoogle() {}
    void startAppleLogin() {}
    void doAppleLogin() {}

    bool isLoggedInViaFacebook() const;
    bool isLoggedInViaGoogle() const;
    bool isLoggedInViaGuest() const;
    bool isLoggedInViaApple() const;
    bool isGuestLogin() const;
    void setIfGuestLoggedIn(bool guest, const std::string& id);

    // ---- The player: session/AppCorePlayer.cpp

    /// The node of my JID; empty outside a session.
    std::string getMyId() const;
    std::string getMyName() const;
    std::string getMyNickName() const;
    /// Null outside a session.
    CFriend* getMineInfo() const;
    /// Never null.
    PlayerInfo* getMyPlayerInfo();
    bool isMe(const std::string& id) const;
    std::vector<CFriend*> getFriendList() const;

    std::int64_t getMyMoney() const;
    void setMyMoney(long long money);
    /// A text that is no number changes nothing.
    void setMyMoney(const std::string& money);
    std::string getMoney() const;
    int getMoneyInInt() const;
    std::string getMoneyInFormat() const;
    void setMyLevel(const std::string& level);
    std::string getMyLevel() const;
    void setMyXP(const std::string& xp);
    std::string getMyXP() const;
    std::string getMyEnergy() const;
    void setMyTrophies(const std::string& trophies);
    std::string getMyTrophies() const;
    void setGameType(const std::string& type);
    std::string getGameType() const;

    // ---- Time, numbers and texts: core/AppCoreFormat.cpp

    /// Whole seconds. These two may be called from any thread.
    static double GetUTCTimeIntervalSince1970InSeconds();
    /// Positive while `time` is still ahead.
    static double GetUTCTimeIntervalSinceCurrent(double time);
    static std::string currentDay(const std::time_t* time);
    static std::string currentDateTime(const std::time_t* time);
    /// Both are seconds since 1970, in decimal.
    static int findTimeDifferenceInDays(const std::string& from, const std::string& to);
    /// Such as "5:07" or "00:45"; never less than a minute.
    static std::string getTimeDifferenceIn24HourFormat(double end, double now);
    static std::string flurryRelativeTime(long start, long end);

    static std::string getMoneyInFormat(long long amount);
    static std::string getChipsInShortFormat(int amount);
    static std::string getChipsInFormat(int /*amount*/) { return {}; }
    static int getRandomNumber(int min, int max);

    /// `count` characters shorter, and ending in "...".
    static std::string getTrimmedStringDiff(const std::string& text, float count);
    static std::string getTrimmedStringToFitIn(const std::string& text, float width, const std::string& font,
                                               float size);
    /// Base64; what doesn't decode is returned as it is.
    static std::string getDecodedUrl(const std::string& text);
    static std::string getPlatform() { return "android"; }

    // ---- The pop-up slots: core/AppCorePopUps.cpp
    // A button leaves its pop-up open: the answer closes it.

    void showMessageDialog(POPUP_TYPE kind, const std::string& text);
    void showMessageDialogWithTimeout(POPUP_TYPE kind, const std::string& text, int seconds);
    void showMessageDialogWithPositiveNegativeButtons(POPUP_TYPE kind, const std::string& text, Answer answer,
                                                      const std::string& positive, const std::string& negative);
    void showMessageDialogOneButton(POPUP_TYPE kind, const std::string& text, Answer answer,
                                    const std::string& buttonPicture);
    /// Hides the open layers, then shows an alert whose button closes it.
    void showMessageAtScene(const std::string& text);
    void showEditGuestNameDialog();
    /// The activity dialog.
    void showDialog(const std::string& text);
    LoadingDialog* getDialog() const;

    void removeMessageDialog();
    void removeMessageDialogWithTimeout();
    /// POPUP_MESSAGE stands for any kind.
    void removeInputDialog(POPUP_TYPE kind);
    void removePopupOneButton();
    /// Stores and publishes the two, unless one is empty.
    void removeEditGuestNameDialog(const std::string& name, const std::string& avatar);
    void removeDialog();
    void markPopUpDialogDestroyed(const PopUpDialog* popUp);
    void resetPopUpWhenSwitchingScenes();
    void removeTopMostLayer();

    // ---- The lobby's sliding layers, and toasts: core/AppCoreLayers.cpp

    /// Null unless the lobby is on display and the app in the foreground.
    MainScene* getMainScene() const;
    void showSettingsLayer();
    void showInviteLayer(const std::string& gameType);
    /// `except` may be null.
    void hideAnyOpenLayers(const engine::Node* except);
    void removeAllLayerPtrs();
    void setHandler(CallBackHandler* handler);
    void settingsStatusChangedFor(const std::string& name);

    void showNotificationMessageWithCallBack(const std::string& text, int seconds, bool keep,
                                             const std::string& pictureUrl, const Answer& answer,
                                             const std::string& extra);
    void showNotificationMessageFeedback(const std::string& senderJid, const std::string& text,
                                         const std::string& challengeId, bool keep, const Answer& answer);
    void showPersistingNotifications();
    void removeChallengeNotificationWithMessage(const std::string& challengeId);
    void removeNotificationWithMessage(const std::string& text);
    void removeNotificationWithMessageWithCallBack(const std::string& text);
    void removeAllNotifications();

    // ---- The mirrors and the table's pushes: tables/AppCoreTableEvents.cpp

    /// The mirror of the table at which the player sits; null in the lobby and in the tutorial.
    VexloGameData* getCurrentGame() const;
    VexloGameData* GetGameObjectWithGameId(const std::string& tableId) const;
    VexloGameData* StartNewGameWithGameInfo(const StartNewStruct* start);
    /// Replaces every other mirror.
    void AddGameObject(std::unique_ptr<VexloGameData> game);
    void RemoveGameWithGameID(const std::string& tableId);
    void removeAllGameData();
    void setGameStateOnGameData(VexloGameState state);
    void setMyMoveInfo(const MoveInfo& move);
    void setSortButtonTapped(bool sorted);

    void OnTableInfoReceived(TableInfo table);
    void OnHandCardsReceived(const CardReceivedStruct& hand);
    void OnBidTurnReceived(const BidTurnListenerStruct& turn);
    void OnBidValReceived(const BidValStruct& bid);
    void OnFloorCardsReceived(const FloorCardStruct& floor);
    void OnPlayerTurnReceived(const PlayerTurnListenerStruct& turn);
    void OnCardsMoveReceived(const MoveInfo& move);
    void OnGameResultsReceived(VexloGameResultStruct result);
    void onSeatUpdate(const UpdateSeatStruct& seat);
    void onKillUser(const PlayerTurnListenerStruct& removed);
    void onBootValReceived(const BootValStruct& pot);
    void onUpdateMoney(const UpdateMoneyStruct& update);
    void onPlayerDeactive(const BeganGameListenerStruct& notice);
    void OnSendMoveSuccess(const MoveInfo& reply);
    void OnSendMoveError(const MoveInfo& reply);
    void OnMakeBidSuccess(const MakeBidStruct& reply);
    void OnMakeBidError(const MakeBidStruct& reply);
    void onRedealSuccess(const RedealValStruct& reply);

    // ---- Seating, with me as the first player of the first team: tables/AppCoreSeating.cpp

    static bool isValidTableInfo(const TableInfo& table);
    static void fillInvitableFriendPlayer(TableInfo& table);
    void rearrangeTeam(TableInfo& table) const;
    void rearrangeGameResult(VexloGameResultStruct& result) const;

    // ---- The table's requests: tables/AppCoreTableRequests.cpp

    void joinVexloGame(bool baazi, int players, bool twoHouse);
    void sendCreatePrivate(bool baazi, const std::string& chipsPerPoint, int players);
    void joinCreatePrivate(const std::string& inviteCode);
    /// Against the computer player.
    void startNewVexloGame(bool baazi);
    void PlayGameAgain(const std::string& tableId, bool baazi);
    void MakeBid(const std::string& tableId, int bid);
    /// `move.from` is the table.
    void SendMove(const MoveInfo& move);
    void Redeal(const std::string& tableId);
    void LeaveTable(bool leave, const std::string& tableId);
    void MakeActive();

    void OnStartNewGameSuccess(const StartNewStruct& reply);
    void OnStartNewGameError(const StartNewStruct& reply);
    void OnCreatePrivateSuccess(const StartNewStruct& reply) { OnStartNewGameSuccess(reply); }
    void OnCreatePrivateError(const StartNewStruct& reply) { OnStartNewGameError(reply); }
    void OnJoinPrivateSuccess(const BeganGameListenerStruct& reply);
    void OnJoinPrivateError(const BeganGameListenerStruct& reply);
    void onMakeActiveSuccess(const BeganGameListenerStruct& reply);
    void onMakeActiveError(const BeganGameListenerStruct& reply);

    // ---- The table scene: tables/AppCoreTableScene.cpp

    /// Shows the current table, whichever mirror is named; a `reason` is then shown as an alert.
    void showVexloTable(VexloGameData* game, const std::string& reason);
    /// Rebuilds the table scene from the mirror, on the next frame.
    void syncVexloTable(const std::string& reason);
    void scheduleSyncTable(float elapsed);
    void reSyncGame(float elapsed);
    /// One that comes from another screen than a table's may wait a few frames for its pictures, behind that screen.
    void StartGameScene(VexloGameData* game, bool fromAnotherScreen);
    void removePreviousGameScene();
    /// Shows a new lobby, then drops the mirrors and runs a waiting deep link.
    void leaveForLobby();
    void updateUIOnNetworkEvent(VexloAnimation item);
    /// Null unless a table scene runs, which the tutorial is not.
    GamePlayLayer* getGamePlayLayer() const;
    void createAndShowResult(const VexloGameResultStruct& result);
    void hideMoveButtons();
    /// A blank for a player who isn't seated.
    std::string getPlayerName(const std::string& id) const;
    static int calculateAvtarSize();

    // ---- Back to a table that was lost: tables/AppCoreRejoin.cpp

    void askForActiveTable(const std::string& reason);
    void OnAskForActiveTableSuccess(const std::string& tableJid);
    void OnAskForActiveTableError(const std::string& error);
    void joinActiveTable(const std::string& tableJid, bool join);
    void OnJoinActiveTableSuccess(const talk_common::JoinActiveGameStruct& reply);
    void OnJoinActiveTableError();

    // ---- The tutorial: tables/AppCoreTutorial.cpp

    void startTutorialScene();
    void leaveTutorialTable();
    VexloTutorialLayer* getTutorialLayer() const;
    void setTutorialMode(bool tutorial);
    bool isTutorial() const;
    static bool isTutorialCompeted();
    void tutorialCompleted(bool tellServer);
    void sendTutorialCompleted();
    void startTutorialCompletedGame();

    // ---- Players' pictures and cards: social/AppCoreAvatars.cpp

    /// The default avatar until the picture is at hand. A web picture then replaces it in place.
    engine::Sprite* getSpriteForId(const std::string& id, const std::string& pictureUrl);
    engine::Sprite* getSpriteForIdForGifts(const std::string& id);
    /// The path of the cached web picture, or the default avatar's name.
    std::string getPlayerAvatar(const std::string& id) const;
    void updateDownloadedImage(const std::string& url, engine::Sprite* sprite, bool fit);
    void addToFacebookAvatarImageQueue(const std::string& jid);
    void refreshMineAvatar();
    void retriveAvatarImageAsVCardForId(const std::string& id);
    void setVcard(const std::string& nickname, const std::string& avatarFile);
    void OnVcardInfoSuccess(VCardInfoStrt card);
    void OnVcardInfoSuccessForFb(VCardInfoStrt card);
    void vCardReceived(const std::string& id);
    void vCardReceivedForFb(const VCardInfoStrt& card);
    static bool isFacebookId(const std::string& id);
    static std::string getFbIdFromUserId(const std::string& id);
    /// From the leaderboard; empty when it has no such player.
    std::string getFacebookURLForID(const std::string& id) const;

    // ---- Downloads and cached files: services/AppCoreFiles.cpp

    /// Returns what WebManager::getWebPage does. 0 `seconds` keep the picture for a day.
    static int downloadImage(const std::string& url, std::function<void(ulmek::UResponse*)> completion,
                             const std::string& tag = {}, int seconds = 0);
    static void canceldownloadImageCallback(int requestId);
    static void cancellAllDownloadRequests() {}
    static void downloadFileFrom(const std::string& url, const std::string& fileName, const std::string& md5);
    static bool checkIfMD5IsSame(const std::string& md5, const std::string& fileName);
    /// The first line that isn't empty.
    static std::optional<std::string> getDataFromFile(const std::string& fileName);
    static bool saveFileToDisk(const std::string& name, const std::string& bytes);
    static void saveImageInCache(const engine::Image& image, const std::string& name);
    /// Null when there is no such picture.
    static engine::Sprite* getAvatarImageFromCacheWithName(const std::string& name);
    static bool isAvatarUpdationNeededFor(const std::string& id);
    static void removePlayerAvatarImageForFbId(const std::string& id);
    void retriveVexloPlayerAvatarImageForId(const std::string& id);
    engine::Sprite* getVexloPlayerAvatarImageForId(const std::string& id);
    void getPlayerAvatarImageForId(const buzz::Jid& jid);
    static std::string getImageURLForID(const std::string& /*id*/) { return {}; }

    // ---- Deep links: services/AppCoreDeepLinks.cpp

    /// Only stores the link.
    void setDeepLinkValue(const TextMap& values);
    void processDeepLink(const std::string& link);
    /// Runs the stored link, if it can run now.
    void processDeepLinkURL();
    /// Also runs a deep link.
    bool isDeepLinkOrFinishUrlString(const std::string& url);
    bool isDeepLinkExist(const std::string& key) const;
    void clearDeepLinkURL();
    /// False when the link has to wait.
    bool processReceivedUrlWithActionKeyAndCallbackTypeAndInvokeType(const TextMap& values, const std::string& text,
                                                                     CallBackDialogType dialog,
                                                                     AdInvokeSourceType source);

    // ---- Help pages, support and rating: services/AppCoreSupport.cpp

    std::string getQueryAndSupportUrl() const;
    std::string getHowToPlayUrl() const;
    std::string getFaqUrl() const;
    std::string getPrivacyUrl() const;
    std::string getTermsAndConditionsUrl() const;
    std::string getSupportEmailMessageBody() const;
    void sendEmailToSupport(const std::string& subject);
    void showWebView(const std::string& url, const std::string& title);
    void webViewCloseButtonPressed() {}
    void showRateUsLayer(const std::string& text, const std::string& url);
    void showRatingUrl(int stars);
    /// The app's page in the store.
    static std::string storeLink();
    static void ShowActionBarNotification(const std::string& title, bool flag, const std::string& text,
                                          const std::string& picturePath);

    // ---- The server's game settings: services/AppCoreConfiguration.cpp

    void getGameStuff();
    void onGameStuffSuccess(const GameStuffStruct& reply);
    /// The next reply replaces the list in place.
    const std::vector<LevelInfoStruct>& getLevelInfo() const;
    std::string getMessageforMultipleHouse() const;
    std::string getMessageforTwoHouse() const;
    std::string getVideoBtnUrl() const;
    std::string helpAndSupportLink() const;
    bool isGiftSharingEnable() const;

    // ---- The chip shop: services/AppCoreShop.cpp

    void GetProductsListDetailsFromServer();
    void GetProductsListDetailsSuccess(std::unique_ptr<CustomProductAndOfferInfoStruct> list);
    /// The list, completed with the store's details; may be null.
    void OnGetProductListSuccess(const CustomProductAndOfferInfoStruct* list);
    /// Null until a usable list has arrived.
    const CustomProductAndOfferInfoStruct* getProductList() const;
    void purchaseProductForSKU(const std::string& sku);
    void OnPurchaseSuccess(const ProductInfoStruct& product);
    void OnPurchaseError(const std::string& reason);
    std::string getProductStoreSource() const;
    void setProductStoreSource(const std::string& source);

    // ---- Messages of the server's own: services/AppCoreAdminMessages.cpp

    void OnAdminMessageReceived(AppAdminMessage message);
    void showPendingAdminMessages();
    /// The lobby calls it as it comes on display.
    void showAdminMessagesHeldForLobby();
    void removeAlertFromList(const std::string& id);

    // ---- Account deletion: services/AppCoreAccountDeletion.cpp

    /// `reject` withdraws the request.
    void sendDeleteAccountRequest(bool reject);
    void onAccountDeleteRequested(AccountDeletionRequest notice);
    void updateAccountDeletionMessage(float elapsed);
    const AccountDeletionRequest* getAccountDeletionrequestData() const;
    bool isAccountDeletionrequested() const { return getAccountDeletionrequestData() != nullptr; }

    // ---- Videos for chips: services/AppCoreVideos.cpp

    void playUlmekVideoAd(const std::string& videoUrl, const std::string& reward, const std::string& landingUrl);
    void playLoadedRewardVideo(const std::string& placement);
    void onRewardedAdsReceived(const std::string& message);
    void onRewardedAdsRewarded(const std::string& chips, bool ownAd = false, const std::string& url = {});
    void onAdsReceived(ulmek::VideoResult) override {}
    void onAdsDismissed(ulmek::VideoResult) override {}
    void onAdsSkipped(ulmek::VideoResult) override {}
    void onAdsError(ulmek::VideoResult result) override;
    void onAdsRewardReceived(ulmek::VideoResult result) override;
    bool getRewardedVideoButtonState() const;
    bool getFreeEnergyButtonState() const;

    // ---- Native ads and the offerwall: services/AppCoreAds.cpp

    void getFacebookNativeAdForKey(const std::string& placement);
    void onNativeAdsReceived(ulmek::FacebookNativeAd ad) override;
    ulmek::FacebookNativeAd getNativeAdForKey(const std::string& key) const;
    void handleAdClickForKey(const std::string& key);
    void logAdImpressionFor(const ulmek::FacebookNativeAd& ad);

    void InitTapjoy();
    void getChipsForFreePressed(int offer);
    void getChipsForFreeWatchVideoPressed();
    void onConnectSuccess(const std::string& message) override;
    void onConnectFail(const std::string&) override {}
    void onContentReceived(const std::string&) override {}
    void onContentShown(const std::string&) override {}
    void onContentDismissed(const std::string&) override {}
    void onContentShownError(const std::string&) override {}

    // ---- Analytics: services/AppCoreAnalytics.cpp

    static void logMarkettingEvent(const std::string& name, const TextMap& parameters);
    static void logAnalyticsEvent(const std::string& /*name*/, const TextMap& /*parameters*/ = {}) {}
    std::string getRangeForChips() const;
    static std::string getRangeForEnergy(int energy);
    static std::string getRangeForBidding(int bid);
    static std::string getRangeForPlayersInvited(int count);
    static std::string getRangeForNoOfPlayers(int count);
    static std::string getRangeInvitedPlayers(int count);
    static std::string getRangeForHTHPlayers(int count);
    static std::string getRangeForQuestionsPerSession(int count);
    static std::string getRangeForQuestions(int count);
    static std::string getrRangeForGamesPerSession(int count);

    // ---- Friends and the leaderboard: social/AppCoreFriends.cpp

    /// Rewrites the ids of the page in place.
    void UpdateFriendsList(AppFriendsList& page);
    void setOnlinePlayersList(const std::string& jid);
    void updateUserNameInMainScene(const std::string& name);

    void getLeaderBoard();
    void OnGetVexloLeaderBoardSuccess(const VexloLeaderInfoStruct& reply);
    /// My row first, the others by rank. Null until the first reply of a session.
    const VexloLeaderInfoStruct* getLeaderInfo() const;
    std::vector<VexloLeaderInfo> getTopPlayersList() const;
    std::vector<VexloLeaderInfo> getPlayersAroundList() const;
    std::string getFbIdFormThirdPartyId(const std::string& user) const;
    Texts getThirdPartyIdFormFbId(const Texts& fbIds) const;

    // ---- Gifts: social/AppCoreGifts.cpp

    void showSendReceiveGiftLayer();
    /// Null unless the screen is open.
    SendReceiveGiftsLayer* getSendRecieveGiftLayer() const;
    void removeSendReceiveGiftLayer();
    /// The user default that holds the time from which this friend may get the next gift.
    std::string friendGiftTimeKey(const std::string& friendId) const;

    void getReceivedGiftsListFromServer();
    void onRefreshGiftListReceived();
    void OnGetReceiveGiftsSuccess(const ReceivedGiftsList& list);
    const std::vector<ReceivedGiftsStruct>& getReceivedGiftsList() const;
    /// Null until the first reply.
    const SendReceiveGiftUIData* getSendReceiveGiftUIData() const;

    void acceptGiftButtonAction(const std::string& type, const GiftActions& gifts);
    void OnAcceptGiftButtonActionSuccess(const SendGiftsStruct& reply);
    void OnAcceptGiftButtonActionError(const SendGiftsStruct& reply);
    void InviteFriendOnFacebook(const std::string& message, const Texts& ids, const SendGiftPlayerDetailsStruct& gift);
    void InviteFriendsOnFacebook(const std::string& message, const Texts& ids, const GiftActions& gifts);

    /// Sends the batch that begins at `start`; its success sends the next.
    void sendFacebookGiftInvite(const std::string& message, const Texts& ids, int start, bool sendToServer);
    void OnFacebookGiftSent(const Invite& invite, const VexloSendGiftStruct& batch);
    void sendInviteList(const Texts& ids);
    void OnSendGiftsSuccess(const SendGiftsStruct& reply);
    void OnSendGiftsError(const SendGiftsStruct& reply);
    static Texts appendFbinId(const Texts& ids);

    // ---- The table's chat: social/AppCoreChat.cpp

    void showChatLayerFor(const std::string& jid, bool closeAfterSend);
    ChatLayer* getChatLayer() const;
    void removeChatLayer();
    /// To `to` when that isn't empty, else to `jid`.
    void sendGameMessage(const std::string& jid, const std::string& text, const std::string& to);
    void showChatBubble(const GameMsgStruct& message);
    void OnMessageReceived(const buzz::Jid& from, const std::string& text, MessageReceivedType type, bool delayed);
    void OnMessageReceived(const AppMessageReceived& message);

    /// The server's canned messages.
    void getPdmListFromServer();
    void OnGetPdmsSuccess(const GamePdmsStruct& reply);
    Texts getPdmsArray() const;
    /// The player's own canned messages. The list is the chat store's.
    Texts& getPdmList();
    void addPdmToDb(const std::string& text);
    /// Further messages, of which there are none: null.
    const Texts* getPDMs() const;

    /// The chat has no text input.
    std::string getLastEnteredText() const;
    std::string getChatLayerText() const { return {}; }
    void openChatKeyBoard() {}
    void enableChatEditBox(bool /*enabled*/) {}

    // ---- Sharing and invitations: social/AppCoreSharing.cpp

    void shareViaWhatsApp();
    void sharePrivateTableViaWhatsApp(const std::string& inviteCode);
    void callShareVia(const std::string& source, const std::string& extra);
    void shareViaImage(const std::string& source, const std::string& extra, const std::string& imagePath);
    void onShareCancel() override;
    void onShareClosed() override;
    void onShareError(ErrorCode code, const std::string& message) override;
    void inviteFriends(const std::string& message, EnergyRewards rewards, const Texts& ids);
    /// `left` counts the batches that are still to send.
    void sendFacebookInvite(const std::string& message, const Texts& ids, const EnergyRewards& rewards, int start,
                            int end, int batch, int left);

    // ---- Game modes that Vexlo doesn't play, whose dialogs it keeps: core/AppCoreOtherModes.cpp

    void createAPartyTable();
    void joinPublicTable(const std::string& type, const std::string& tableId);
    void sendStartTournament(const std::string& tableId);
    void OnJoinPublicTableError(const std::string& text);
    void OnGetPlayerInfoError(const std::string& text, const std::string& playerId);
    void getIAPListForEnergy(bool show, engine::Node* node);
    void getAllAchievements(bool show, engine::Node* node);
    const AchievementsStruct* getAchievementStruct();
    void scheduleEnergyRefill(float elapsed);

    void setGlobalState(int state);
    int getGlobalState() const;
    void setPreviousHost();
    std::string getPreviousHost() const;
    bool isMarkedAsWatching() const;
    int getTimeDiff() const;
    int getEnergyForPublic() const;
    int getEnergyForParty() const;
    void setMaxNumberOfQuestionsInRound(int count);
    int getMaxNumberOfQuestionsInRound() const;
    void setWatchingPlayerStateHTH(bool watching);
    void setJoinPlayerStateHTH(bool joined);
    void PartyNameChanged(bool changed);
    bool isPartyNameChanged() const;
    void PartyAdminChanged(bool changed);
    bool isPartyAdminChanged() const;
    void setPartyCheckBoxState(bool checked);
    bool PartyCheckBoxState() const;
    void setJoinPartyStatus(bool joined);
    bool getJoinPartyStatus() const;
    void setEnergyStoreSource(const std::string& source);
    std::string getEnergyStoreSource() const;
    void setCoinStoreSource(const std::string& source);
    std::string getCoinStoreSource() const;
    void setFreeEnergyPopupSource(const std::string& source);
    std::string getFreeEnergyPopupSource() const;
    void setLoginPopupSource(const std::string& source);
    std::string getLoginPopupSource() const;
    std::string getThemeImageUrl() const;
    int getThemeBackgroundImage() const;
    void setEmoticonUsedValue(int emoticon);
    int GetEmoticonUsedValue() const;

    // ---- Operations that this game has no use for, and that do nothing

    void GetPlayerInfo(const std::string& /*id*/) {}
    void getPlayerInfo(const std::string& /*id*/) {}
    void SelectAnswer(int /*answer*/) {}
    void selectAnswer(int /*answer*/) {}
    void sendFeedback(const std::string& /*text*/) {}
    void sendScreenShotQuestionId(const std::string& /*id*/) {}
    void sendGameChallenge(const std::string& /*jid*/) {}
    void replyGameChallange(const std::string& /*id*/, bool /*accepted*/) {}
    void sendPartyChallenge(const std::string& /*jid*/) {}
    void sendInviteList(const EnergyRewards&) {}
    void getHeadToHeadChallengeList() {}
    void sendHeadToHeadChallengeList() {}
    void fillHeadToHeadListData() {}
    void acceptSendEnergy() {}
    void getIAPListForChips() {}
    void showEnergyPurchaseLayer() {}
    bool isEnergyPurchaseLayerVisible() const { return false; }
    void showCoinPurchaseLayer() {}
    void showNearbyLayer() {}
    void showHeadToHeadLayer() {}
    void showChatLayer() {}
    void showLateJoinDialog() {}
    void showDailyBonusLayer(bool /*show*/) {}
    void showNotificationMessage(const std::string& /*text*/, int /*seconds*/, bool /*keep*/) {}
    void showVexloInviteDialog() {}
    void showGameListLayer() {}
    void showGamePlayScene() {}
    void getGameListFromServer() {}
    void activatePlayer() {}
    void replayGame() {}
    void deselctGameplayCheckBox() {}
    void goBackToGameSelection(bool /*animated*/) {}
    void goBackToGameSelectionAndPlayAgain() {}
    void leaveTable(const std::string& /*tableId*/) {}
    void leaveGame(const std::string& /*tableId*/) {}
    void syncServerTime() {}
    void askForGameConfig() {}
    void handleTransactions() {}
    void InitAdMob() {}
    void loadAdMobAd(const std::string& /*unitId*/, const std::string& /*placement*/) {}
    void shareViaMail() {}

    void OnJoinPublicTableSuccess(const std::string&) {}
    void OnSendFloorStateSuccess(const SendFloorStruct&) {}
    void OnSendFloorStateError(const SendFloorStruct&) {}
    void OnSendFloorStateError(const MakeBidStruct&) {}
    void OnLeaveTableReceived(const AppLeaveTableReceived&) {}
    void OnPlayerLeaveTableSuccess(const std::string&) {}
    void OnPlayerLeaveTableError(const std::string&) {}
    void OnNewPlayerJoined(const AppPlayerInfo&) {}
    void OnPlayerLeaveReceived(const AppPlayerInfo&) {}
    void OnFriendListSuccess() {}
    void OnFriendListError(const std::string&) {}
    void onGetEventsError(const std::string&) {}
    void onGameStuffError(const GameStuffStruct&) {}
    void OnGetVexloLeaderBoardError(const std::string&) {}
    void OnGetProductListError(const std::string&) {}
    void GetProductsListDetailsError(const CustomProductAndOfferInfoStruct&) {}
    void OnGetReceiveGiftsError(const ReceivedGiftsList&) {}

private:
    int fontSize(int index) const;

    /// An alert whose button closes it.
    void showAlert(const std::string& text);
    void showTimedError(const std::string& text, int seconds);
    /// Closes the activity dialog and the message pop-up.
    void removeProgressDialogs();
    /// Shows a new lobby, and runs `then` once it is on screen.
    void showLobbyThen(std::function<void()> then);
    /// Runs `then` now if the lobby is on display, and otherwise once a new one is.
    void inLobby(std::function<void()> then);

    void loginIfOnline();
    void recordLoginKind();
    void forgetSession();
    void switchIdentity();
    void showLogoutError(int error, int subError);

    void onTableShown(const std::string& reason);
    void onLeaveAnswered(bool accepted);
    void showAdminMessage(const AppAdminMessage& message, bool wasPending);
    void onDeleteAccountAnswered(bool accepted, const AccountDeletionRequest& reply);
    void startDeletionCountdown();
    bool takeOwnEntry(const FriendInfo& entry);
    void mergeFriend(FriendInfo& entry);
    /// My display name, on the lobby and on my leaderboard row.
    void setMyNickname(const std::string& name);
    void handOverPendingGifts();
    /// The gifts screen, if it is open and the session can carry what follows from a result.
    SendReceiveGiftsLayer* giftScreenReadyForResult() const;

    static inline AppCore* single = nullptr;

    const std::unique_ptr<AppState> _state;
};
