// The session controller: the one object that keeps the XMPP session with the game server.
#pragma once

#include "base/PostOnMainThread.h"
#include "protocol/records/FriendInfo.h"
#include "protocol/records/VCardInfo.h"
#include "sdk/store/IAPurchaser.h"
#include "talk/CFriendStore.h"
#include "talk/login/XmppClientSettings.h"
#include "talk/session/SessionSignals.h"
#include "xmpp/Message.h"
#include "xmpp/XmppEngine.h"

#include <atomic>
#include <deque>

struct LeaderBoardInfo;

namespace buzz {
class XmppClient;
class XmppTask;
} // namespace buzz

namespace talk_base {
class Thread;
}

class JabberException : public std::exception {
public:
    const char* what() const noexcept override { return "Jabber not initialised. Call init() first"; }
};

/// Call it on the main thread, unless an operation says otherwise. Each login has a network thread of its own, which
/// runs the client and every task. The controller never logs in again by itself: whoever hears SignalLoggedOut calls
/// Clear, and decides.
class CJabber : public sigslot::has_slots<sigslot::single_threaded>,
                public talk_base::MessageHandler,
                public buzz::PostOnMainThread,
                public ulmek::InAppPurchaseListener,
                public SessionSignals {
public:
    using State = buzz::XmppEngine::State;
    using Error = buzz::XmppEngine::Error;
    /// An Apple login counts as a guest's.
    enum class LoginType { None = 0, Guest = 1, Social = 2, Google = 3 };

    static constexpr std::chrono::seconds kConnectTimeout{15};
    static constexpr std::chrono::seconds kLoginTimeout{30};
    /// How often the tasks' time-outs are looked at.
    static constexpr std::chrono::seconds kPollInterval{5};
    /// The least time from the start of an attempt that failed to the start of the next.
    static constexpr std::chrono::seconds kRetryInterval{3};

    // ---- The object and its network thread: session/CJabber.cpp

    /// Replaces any earlier controller. Does nothing without settings.
    static void init(std::unique_ptr<buzz::XmppClientSettings> settings);
    /// Throws JabberException when there is none.
    static CJabber* getInstance();
    static void destruct();
    static bool isJabberInitialised() { return m_jabber != nullptr; }
    /// The current login's client, for use on the network thread; null between logins.
    static buzz::XmppClient* getXmppClient() { return iXmppClient; }

    ~CJabber() override;

    /// A login works on its own copy, so a change takes effect at the next one.
    buzz::XmppClientSettings* GetSettings() const { return _settings.get(); }
    buzz::Jid getGameServer() const { return buzz::Jid(_settings->game_domain); }
    buzz::Jid getBaseServer() const { return buzz::Jid(_settings->host); }

    // These six may be called on any thread.
    State GetJabberState() const { return _state; }
    bool IsLoggedIn() const { return _state == State::Open; }
    bool IsLoggedOut() const;
    bool IsLoggingIn() const;
    /// Whether the *network* thread exists and is not being torn down.
    bool isMainThreadActive() const;
    /// Empty unless the session is open.
    buzz::Jid GetMyJid() const;

    /// Runs `closure` on the network thread. Unless the session is open, it is dropped without a word.
    void StartNotifierTask(std::function<void()> closure);
    /// Tears the network thread down. Queued closures don't run, and states not yet reported never are.
    void Clear(bool relogin);

    // ---- Logging in and out: session/CJabberLogin.cpp
    // A login is refused, with only a log line, until the previous one has been cleared.

    void LoginGuest(const std::string& deviceId);
    void LoginGuest(const std::string& user, const std::string& token);
    void LoginFacebook(const std::string& user, const std::string& token);
    void LoginGoogle(const std::string& userId, const std::string& token);
    /// Logs in as the settings' user.
    void LoginApple(const std::string& userId, const std::string& token);
    /// With the credentials that the settings hold.
    void DoNormalLogin();
    void DoLogin() { DoNormalLogin(); }
    /// The same, once the device's location is known.
    void TrackLocationAndLogin();
    /// SignalLoggedOut follows, with `relogin`. Without it, the server's address counts as failed.
    void DoLogout(bool relogin);

    LoginType getLoginType() const { return _loginType; }
    std::string getLoginTypeValue() const;

    // ---- Requests, dropped unless the session is open: session/CJabberRequests.cpp

    void SetPresence();
    /// Ends the session unless the server answers soon.
    void StartSinglePing();
    /// The card comes back, filled in, through SignalVcardInfoSuccess.
    void GetVcardInfo(VCardInfoStrt card);
    void SetVCard(VCardInfoStrt card);
    /// From any thread. An empty token switches notifications off.
    void SetPushToken(const std::string& token);
    /// To the bare JID.
    void SendMessageW(const buzz::Jid& to, const std::string& text);
    void SendMessageW(const std::string& to, const std::string& text) { SendMessageW(buzz::Jid(to), text); }
    void GetPromotionalGames();
    void SendFacebookInvitation(const std::string& id, const std::string& requestId);
    void SendFacebookInvitation(const std::vector<std::string>& ids, const std::string& requestId);
    void SetNotifyUrlViduZuvi(const std::string& url) { _settings->notify_url = url; }

    // This game's server has no such services: the network thread ignores these four.
    void performChatActionFor(const std::string& to, const std::string& playerId, const std::string& action);
    void GetThemeStoreHash();
    void GetThemeStoreItems(const std::string& key);
    void purchaseTheme(const std::string& to, const std::string& name, const std::string& index,
                       const std::string& cost);

    // ---- Results: session/CJabberResults.cpp
    // From any thread. Each has the signal of its name emitted on the main thread, with copies of its arguments.

    void OnMessageReceived(const buzz::Jid& from, const std::string& text, MessageReceivedType type, bool delayed);
    void OnVcardInfoSuccess(const VCardInfoStrt& card);
    void OnVcardInfoError();
    void OnVCardSet();
    void OnVCardError(const buzz::Jid& jid, bool wasSet);
    void OnBuddyVCardUpdated(const buzz::Jid& jid, const std::string& first, const std::string& second,
                             const std::string& third, bool flag);
    void OnSetPushTokenSuccess();
    void OnSetPushTokenError();
    void OnGamePromotionsSuccess(const std::vector<PromotionalGame>& games);
    void OnGamePromotionsError(const std::string& error);
    void OnFacebookInvitationSuccess(const std::string& requestId);
    void OnFacebookInvitationError(const std::string& requestId);
    void OnBuyGiftItemReceived(const std::string& cost);
    void OnBuyGiftItemError(const std::string& error);
    void OnBuyGiftItemSuccess(const GiftInfo& gift);
    void OnGetGiftStoreHashError(const std::string& error);
    void OnGetGiftStoreHashSuccess(const std::string& hash);
    void OnGetGiftStoreItemsError(const std::string& error);
    void OnGetGiftStoreItemsSuccess(const std::string& hash, const VirtualGiftStore& store);
    void OnGiftItemReceived(const std::string& index, const std::string& to, const std::string& from);
    void OnGetThemeStoreHashError(const std::string& error);
    void OnGetThemeStoreHashSuccess(const std::string& hash);
    void OnGetThemeStoreItemsError(const std::string& error);
    void OnGetThemeStoreItemsSuccess(const std::string& key, const VirtualThemeStore& store);
    void OnPurchaseThemeError(const VirtualTheme& theme);
    void OnPurchaseThemeSuccess(const VirtualTheme& theme);
    void OnFeaturedThemeReceived(const VirtualTheme& theme);
    void OnGetPdmsError(const std::string& error);
    void OnGetPdmsSuccess(const GamePdmsStruct& messages);
    void OnChatActionError(const GameChatActionStruct& action);
    void OnChatActionSuccess(const GameChatActionStruct& action);

    // Results that nobody is told of.
    void OnFBPostReceived(const std::string& /*post*/) {}
    void OnPaymentSuccess(const std::string& /*text*/, void* /*context*/, bool /*flag*/) {}
    void OnPaymentError(const std::string& /*text*/, void* /*context*/, bool /*flag*/) {}

    // ---- Friends: session/CJabberFriends.cpp

    CFriendStore::List GetFriendList() const { return _friendStore.GetFriendList(); }
    CFriendStore::List GetFriendsLeaderBoard() const { return _friendStore.GetFriendsLeaderBoard(); }
    void OnFriendsList(FriendInfoStrct page);
    void OnLeaderBoardReceived(bool ok, const LeaderBoardInfo& reply);

    // ---- Buying chips: session/CJabberPurchases.cpp

    /// Keeps the server's list until the session ends, and has the store complete it: SignalGetProductListSuccess.
    void GetProductsDetails(std::unique_ptr<ProductAndOfferInfoStruct> list);
    /// `tag` goes to the server with the receipt.
    void PurchaseProduct(const std::string& productId, const std::string& tag);

    // The store's answers, on any thread.
    void OnGetProductsSuccess(std::vector<ProductInfoStruct> products) override;
    void OnGetProductsError(std::string error) override;
    void OnPurchaseSuccess(std::string purchaseJson, std::string signature) override;
    void OnPurchaseError(std::string error, std::string productId) override;
    void OnConsumeSuccess(std::string) override {}
    void OnConsumeError(std::string) override {}

    // ---- The local record of purchases: session/CJabberPurchaseStore.cpp

    static void initDataStore();
    static void insertPurchaseDataInDataStore(const std::string& productId, const std::string& receipt);

    // ---- The session's states, on the network thread: session/CJabberStates.cpp

    void OnStateChange(State state);
    /// A request went unanswered, which counts as a dead connection. `task` may be null.
    void OnPingmeBackFailed(buzz::XmppTask* task);
    void OnPingFailed() { OnStateChange(State::Closed); }
    static std::string GetErrorStr(Error error);

private:
    struct Connection;
    enum MessageId : std::uint32_t;

    explicit CJabber(std::unique_ptr<buzz::XmppClientSettings> settings);
    static void OnNetworkChanged(bool reachable);

    /// Sets one login up, without starting its thread.
    void Init();
    /// Does nothing unless the network thread is active. From any thread, like the next.
    void post(MessageId id, std::any data = {}, std::chrono::milliseconds delay = {});
    bool postWhileOpen(MessageId id, std::any data = {});
    /// `function`, made to do nothing once the controller is gone. For the main thread.
    template <class Function>
    auto whileAlive(Function function) const;
    template <class Signal, class... Arguments>
    void emitOnMain(Signal& signal, const Arguments&... arguments);

    bool mayLogIn() const;
    void login(LoginType type, const std::string& user, const std::string& password);
    void startConnection();
    void InstallNotify();
    void LoginNotify();
    void HandleLoggedIn();
    void HandleLoggedOut();

    void mergeFriend(const FriendInfo& info);
    void reportPurchase(const std::string& purchaseJson, const std::string& signature);
    void onReceiptAnswered(bool ok, const PaymentReceiptResult& result);

    // On the network thread.
    void OnMessage(talk_base::Message* message) override;
    void connect();
    void disconnect();
    void runOldestClosure();
    void releaseClient();
    void startRequest(talk_base::Message& message);
    void InitListeners();
    void InitPresence();
    void onOpening();
    void onOpen();
    void onClosed();
    void dropServerAddress();
    /// Runs `report` on the main thread, unless this connection has been cleared by then.
    void reportState(std::function<void()> report);

    // Why a login failed, told on the network thread.
    /// The connection of the attempt under way failed or ended, for `cause`.
    void onSocketClosed(const std::string& cause);
    /// What made the attempt under way fail below XMPP, or the time-out that ended it; empty for any other end.
    std::string failureOfAttempt() const;
    /// Logs `cause` as an error, with the server, unless the line is the one logged last.
    void reportFailure(const std::string& cause);

    static inline CJabber* m_jabber = nullptr;
    static inline std::atomic<buzz::XmppClient*> iXmppClient = nullptr;

    // The main thread's.
    const std::unique_ptr<buzz::XmppClientSettings> _settings;
    CFriendStore _friendStore;
    std::unique_ptr<ProductAndOfferInfoStruct> _products;
    /// Set before its thread starts and reset after that has ended, so both threads may follow the pointer.
    std::unique_ptr<Connection> _connection;

    std::atomic<State> _state = State::None;
    std::atomic<LoginType> _loginType = LoginType::None;
    std::atomic<bool> _keepAddress = false;
    std::atomic<bool> _relogin = true;
    /// On the monotonic clock.
    std::atomic<std::chrono::microseconds> _earliestConnect{};

    /// Guards all below.
    mutable std::mutex _mutex;
    /// Where posts go. Null from the moment a tear-down begins.
    talk_base::Thread* _thread = nullptr;
    std::deque<std::function<void()>> _closures;
    buzz::Jid _boundJid;
    talk_base::CryptString _token;
    /// The last line about a failed login. A login that succeeds forgets it.
    std::string _lastFailure;
};
