// One toast: a panel that slides down from the top edge, with a text and perhaps a picture and buttons.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// The base of a toast's z-order and of its priority.
enum INCOMING_NOTIFICATION_TYPE : int { INCOMING_NOTIFICATION_MESSAGE = 1008 };

/// Shown once, by one of the three show operations, which add it to the screen on display. It takes no touches but
/// those on its buttons.
class IncomingNotificationView : public engine::Layer {
public:
    using Answer = std::function<void(bool)>;
    /// `keep` says that the toast should be shown again later.
    using RemoveCallback = std::function<void(IncomingNotificationView*, bool keep)>;

    explicit IncomingNotificationView(INCOMING_NOTIFICATION_TYPE kind) : _kind(kind) {}

    void onExit() override;

    // `offset` is the distance from the top edge. Without a positive time to live, a toast stays until it is removed.

    void showIncomingNotification(const std::string& message, int timeToLive, int stackNumber, int offset);
    /// With an `answer` it has an INVITE button, which gives true once the player has confirmed.
    void showIncomingNotificationWithCallBack(const std::string& message, int timeToLive, int stackNumber, int offset,
                                              const std::string& pictureUrl, Answer answer, const std::string& extra);
    void showChallengeNotification(const std::string& playerJid, const std::string& text, int stackNumber,
                                   const std::string& challengeId, Answer answer, int offset);

    /// Leaves the expiry as it is.
    void updateNotification(const std::string& message);
    void updatePlayerPicture(const std::string& url, const std::string& playerId);
    void adjustPosition(float offset);
    void showPositiveNegativeButtons();
    /// Makes a challenge modal.
    void acceptTouchesOnIncomingMessage();
    /// Tells the remove callback, once, and slides away.
    void removeDialog();

    void setTimeToLive(int seconds);
    int getRemainingTime() const;
    int getPriority() const;
    float getNotificationHeight() const { return _background->getHeight(); }
    bool isChallenge() const { return _isChallenge; }
    const std::string& getMessage() const { return _message; }
    const std::string& getChallengeID() const { return _challengeId; }
    const std::string& getPlayerID() const { return _playerId; }
    void setPersistance(bool keep) { _keep = keep; }
    void setRemoveCallback(RemoveCallback callback) { _onRemoved = std::move(callback); }

private:
    void createAndShowPopUp(int timeToLive, int stackNumber, int offset);
    void respondToChallenge(int stackNumber, int offset);
    void resizePanel(float width);
    engine::Vec2 panelPlace(float offset) const;
    float textShare() const;
    void confineText(float left, float right);
    void addInviteButton(float share);
    void addPicture();
    /// Returns the request's id. `show` is only called with a picture.
    int download(const std::string& url, const char* crashLogLine, std::function<void(engine::Sprite*)> show);

    void buttonPressed();
    void positiveNegativePressed(engine::Node* sender);

    INCOMING_NOTIFICATION_TYPE _kind;
    std::string _message;
    std::string _pictureUrl;
    std::string _extra;
    std::string _challengeId;
    std::string _playerId;
    /// Seconds since 1970.
    long long _expiry = 0;
    bool _isChallenge = false;
    bool _keep = false;
    Answer _answer;
    RemoveCallback _onRemoved;

    std::optional<int> _pictureDownload;
    std::vector<int> _pendingDownloads;

    engine::NineSlice* _background = nullptr;
    engine::Label* _label = nullptr;
};
