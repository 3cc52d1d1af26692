/*
 * Shows a toast that slides in from above the view: plain, with a picture, with an invite button,
 * or as a challenge to accept or decline. The entry methods store their arguments in members
 * first, because createAndShowPopUp builds the panel and chooses the text's width from them.
 * Pictures follow later through downloads, whose ids are kept so that onExit can cancel them.
 * Expiry, an answered challenge and leaving the screen all end in removeDialog, which tells the
 * owner at most once and then slides the toast out.
 */
#include "ui/toast/IncomingNotificationView.h"

#include "app/AppCore.h"
#include "engine/Engine.h"
#include "log/Log.h"
#include "sdk/device/GameHelper.h"
#include "sdk/web/URequest.h"
#include "talk/CMainApp.h"
#include "ui/kit/DownloadedSprite.h"
#include "ui/kit/Fit.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/Mask.h"
#include "ui/kit/ModalLayer.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

enum Tag { kAcceptTag = 546, kDeclineTag = 547, kAvatarMaskTag = 570, kAnswerMenuTag = 1100 };

constexpr int kAnswerMenuZ = 100;
constexpr const char* kExpiryTick = "removeDialog";
// Not being positive, this starts no expiry timer in createAndShowPopUp.
constexpr int kUnlimited = -1;
constexpr int kUnlimitedBonusSeconds = 1000;
constexpr float kSlideSeconds = 0.3f;

constexpr Color kTextColor{76, 63, 8};
constexpr float kFontSize = 35;
constexpr float kSideMargins = 6;
constexpr float kButtonGap = 10;
constexpr int kAvatarRadius = 30;
constexpr float kAvatarSide = 64;

// Shares of the panel's width.
constexpr float kPictureLeft = 0.1f;
constexpr float kPictureWidth = 0.3f;
constexpr float kInviteWidth = 0.3f;

// Empties the mask first, so a downloaded avatar replaces the one shown until then.
void fillMask(Node& mask, Sprite* avatar) {
    mask.removeAllChildren();
    mask.add(fittedInto(kAvatarSide, avatar), {.at = mask.getCenter()});
}

} // namespace

void IncomingNotificationView::showIncomingNotification(const std::string& message, int timeToLive, int stackNumber,
                                                        int offset) {
    showIncomingNotificationWithCallBack(message, timeToLive, stackNumber, offset, {}, {}, {});
}

void IncomingNotificationView::showIncomingNotificationWithCallBack(const std::string& message, int timeToLive,
                                                                    int stackNumber, int offset,
                                                                    const std::string& pictureUrl, Answer answer,
                                                                    const std::string& extra) {
    // The members are set before the panel is built, since textShare reads the answer and the
    // picture's address.
    _message = message;
    _pictureUrl = pictureUrl;
    _answer = std::move(answer);
    _extra = extra;
    setTimeToLive(timeToLive);
    createAndShowPopUp(timeToLive, stackNumber, offset);

    const bool hasPicture = !_pictureUrl.empty();
    if (hasPicture)
        addPicture();
    // The picture takes the shares from 0.1 to 0.4, so the text may start at 0.4.
    const float textLeft = hasPicture ? kPictureLeft + kPictureWidth : 0;
    if (_answer) {
        // With a picture the button covers 0.65 to 0.95 and the text gets 0.4 to 0.65. Without one
        // the button covers 0.6 to 0.9 and the text gets everything left of it.
        const float inviteCenter = hasPicture ? 0.8f : 0.75f;
        addInviteButton(inviteCenter);
        confineText(textLeft, inviteCenter - kInviteWidth / 2);
    } else if (hasPicture) {
        confineText(textLeft, 1);
    }
}

void IncomingNotificationView::showChallengeNotification(const std::string& playerJid, const std::string& text,
                                                         int stackNumber, const std::string& challengeId, Answer answer,
                                                         int offset) {
    // Set before the panel is built, because it narrows the text to leave room for the two
    // buttons.
    _isChallenge = true;
    _message = text;
    _challengeId = challengeId;
    _playerId = playerJid;
    _answer = std::move(answer);
    respondToChallenge(stackNumber, offset);
}

void IncomingNotificationView::createAndShowPopUp(int timeToLive, int stackNumber, int offset) {
    _background = add(NineSlice::create("unlockedbg.png"));
    _label = _background->add(Label::create(_message, {.font = font::kRegular,
                                                       .size = kFontSize,
                                                       .color = kTextColor,
                                                       .width = textShare() * getWidth() - kSideMargins,
                                                       .align = Align::Center,
                                                       .valign = VAlign::Center}));
    resizePanel(getWidth() - kSideMargins);
    // Starts just above the view; adjustPosition then slides it down to its offset.
    _background->setPosition(panelPlace(-getNotificationHeight()));

    if (Node* screen = scenes().getScreen())
        screen->addChild(this, _kind - stackNumber);
    adjustPosition(offset);
    // Zero and negative times start no timer, and the toast stays until something else removes it.
    if (timeToLive > 0)
        schedule(kExpiryTick, timeToLive, [this] { removeDialog(); });
}

// The label's first width as a share of the view's. A plain toast gets 0.9 even with a picture;
// confineText narrows it afterwards.
float IncomingNotificationView::textShare() const {
    if (!_answer && !_isChallenge)
        return 0.9f;
    return _pictureUrl.empty() ? 0.6f : 0.35f;
}

void IncomingNotificationView::resizePanel(float width) {
    // The panel grows with a long text, but never gets lower than a tenth of the view's height.
    // The label is centred again because the centre moves with the size.
    _background->setContentSize({width, std::max(0.1f * getHeight(), _label->getHeight())});
    _label->setPosition(_background->getCenter());
}

// The offset counts downwards from the top. In a view 1000 high with a notification height of 100,
// offset 0 gives a centre at 950, and -100 gives 1050, just out of sight.
Vec2 IncomingNotificationView::panelPlace(float offset) const {
    return {getWidth() / 2, getHeight() - getNotificationHeight() / 2 - offset};
}

/// Keeps the text off the picture and the button: between those shares of the panel's width.
void IncomingNotificationView::confineText(float left, float right) {
    // Between shares 0.4 and 0.65 of a panel 600 wide there are 150, less 10 on either side, so
    // 130 for the text. The size is fixed, so longer text shrinks instead of spilling over.
    _label->setDimensions((right - left) * _background->getWidth() - 2 * kButtonGap, getNotificationHeight());
    _label->setShrinkToFit(true);
    _label->setPosition(_background->pointAt((left + right) / 2, 0.5f));
}

void IncomingNotificationView::addInviteButton(float share) {
    auto* face = NineSlice::create("lb_createparty_ebl.png");
    face->setContentSize({kInviteWidth * _background->getWidth(), face->getHeight()});
    auto* item = MenuItem::create(face, [this] { buttonPressed(); });
    item->add(Label::create("INVITE", font::kBold, 25), {.at = item->getCenter()});
    _background->add(Menu::create())->add(item, {.at = _background->pointAt(share, 0.5f)});
}

void IncomingNotificationView::addPicture() {
    // The id is also kept by itself, so that removeDialog can cancel this one download.
    _pictureDownload = download(_pictureUrl, "IncomingNotificationView::createAndShowPopUp", [this](Sprite* picture) {
        // Width and height are scaled separately: the picture fills its share of the panel
        // whatever its proportions.
        picture->setScale(kPictureWidth * _background->getWidth() / picture->getWidth(),
                          getNotificationHeight() / picture->getHeight());
        _background->add(picture, {.at = _background->pointAt(kPictureLeft, 0.5f), .anchor = anchor::kLeft});
    });
}

void IncomingNotificationView::respondToChallenge(int stackNumber, int offset) {
    // Comes first, since it creates the panel and label used below. A challenge gets no expiry
    // timer and waits for an answer.
    createAndShowPopUp(kUnlimited, stackNumber, offset);
    _label->setPosition(_background->pointAt(0.45f, 0.5f));

    auto* frame = Sprite::create("circle.png");
    // The player's id serves as the name by which updatePlayerPicture finds the frame.
    frame->setName(_playerId);
    _background->add(frame, {.at = {0.7f * frame->getWidth(), getNotificationHeight() / 2}});
    Node* mask = frame->add(Mask::getInstance()->getCircularMask(kAvatarRadius),
                            {.at = frame->getCenter(), .tag = kAvatarMaskTag});
    mask->setName(_playerId);
    // Shown at once; updatePlayerPicture may exchange it for a downloaded one.
    Sprite* avatar = AppCore::getDelegate()->getSpriteForId(_playerId, "");
    avatar->setName(_challengeId);
    fillMask(*mask, avatar);

    showPositiveNegativeButtons();
}

void IncomingNotificationView::showPositiveNegativeButtons() {
    // A second call shows the existing menu again instead of adding another pair of buttons.
    if (Node* menu = _background->getChildByTag(kAnswerMenuTag))
        return menu->setVisible(true);

    auto* menu = _background->add(Menu::create(), {.z = kAnswerMenuZ, .tag = kAnswerMenuTag});
    // Works from right to left, so decline is outermost. On a panel 600 wide with buttons 100
    // wide, decline is centred at 540 and accept at 430.
    float right = _background->getWidth() - kButtonGap;
    for (const auto& [picture, tag] : {std::pair("declinebtn.png", kDeclineTag), {"acceptbtn.png", kAcceptTag}}) {
        auto* item =
            MenuItem::create(NineSlice::create(picture), [this](Node* sender) { positiveNegativePressed(sender); });
        menu->add(item, {.at = {right - item->getWidth() / 2, getNotificationHeight() / 2}, .tag = tag});
        right -= item->getWidth() + kButtonGap;
    }
}

// Has an effect only once the accept and decline buttons exist, as the blocking node goes into
// their menu.
void IncomingNotificationView::acceptTouchesOnIncomingMessage() {
    if (Node* menu = _background->getChildByTag(kAnswerMenuTag))
        blockTouches(menu->add(Node::create(menu->getContentSize()), {.z = -1})); // Behind the buttons.
}

void IncomingNotificationView::positiveNegativePressed(Node* sender) {
    // Both buttons: the other one could still be hit while the toast slides away.
    _background->getChildByTag<Menu>(kAnswerMenuTag)->setEnabled(false);
    // One handler serves both buttons, and the tag tells the answer: true for accept, false for
    // decline.
    if (_isChallenge && _answer)
        _answer(sender->getTag() == kAcceptTag);
    removeDialog();
}

// Asks before answering. "No" just closes the question and leaves the toast alone; "Yes" passes on
// the answer and then has the app remove the toast, which it finds by its message.
void IncomingNotificationView::buttonPressed() {
    // Copies, since the toast may expire while the question is open.
    const auto confirmed = [answer = _answer, message = _message](bool yes) {
        AppCore* app = AppCore::getDelegate();
        app->removeInputDialog(POPUP_MESSAGE);
        if (!yes)
            return;
        answer(true);
        app->removeNotificationWithMessageWithCallBack(message);
    };
    AppCore::getDelegate()->showMessageDialogWithPositiveNegativeButtons(
        POPUP_MESSAGE,
        "Are you sure you want to create a new  private game with your friend and leave the current game ??", confirmed,
        "Yes", "No");
}

// The common path for panel pictures and avatars. Calls `show` only if the response yields a
// sprite, logs exceptions instead of passing them on, and returns the request's id after adding it
// to the pending ones.
int IncomingNotificationView::download(const std::string& url, const char* crashLogLine,
                                       std::function<void(Sprite*)> show) {
    const auto arrived = [crashLogLine, show = std::move(show)](const ulmek::UResponse* response) {
        GameHelper::printCrashlyticsLog(crashLogLine);
        try {
            if (Sprite* picture = downloadedSprite(response))
                show(picture);
        } catch (const std::exception&) {
            ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_DEBUG, "ZIRN", "Casting failed for media : %s",
                                                response->tag.c_str());
        }
    };
    return _pendingDownloads.emplace_back(AppCore::downloadImage(url, guarded(this, arrived)));
}

void IncomingNotificationView::updatePlayerPicture(const std::string& url, const std::string& playerId) {
    // The frame bears the id of the player it shows, so a picture for anybody else finds no frame
    // and starts no download.
    Node* frame = _background->getChildByName(playerId);
    if (Node* mask = frame && _isChallenge ? frame->getChildByTag(kAvatarMaskTag) : nullptr)
        download(url, "IncomingNotificationView::updatePlayerPicture",
                 [mask](Sprite* avatar) { fillMask(*mask, avatar); });
}

void IncomingNotificationView::updateNotification(const std::string& message) {
    // Kept in step with the label, because buttonPressed hands this text to the app to find the
    // toast.
    _message = message;
    _label->setString(message);
    resizePanel(getWidth());
}

void IncomingNotificationView::adjustPosition(float offset) {
    // Stops a slide still under way, so that two movements do not pull at the panel together.
    _background->stopAllActions();
    _background->runAction(act::moveTo(kSlideSeconds, panelPlace(offset)));
}

void IncomingNotificationView::removeDialog() {
    // Taking the callback out before calling it makes sure the owner is told once, although
    // removeDialog runs again through onExit when the toast leaves its parent.
    if (const RemoveCallback tell = std::exchange(_onRemoved, nullptr)) {
        // Erasing the id here keeps onExit from cancelling the same request a second time. An id
        // no longer in the list is not cancelled.
        if (_pictureDownload && std::erase(_pendingDownloads, *_pictureDownload) > 0)
            AppCore::canceldownloadImageCallback(*_pictureDownload);
        tell(this, _keep);
    }
    unschedule(kExpiryTick);

    const Vec2 outOfSight = panelPlace(-getNotificationHeight());
    _background->runAction(act::moveTo(kSlideSeconds, outOfSight));
    // The toast removes itself only after the slide, through the action on the label, which takes
    // as long as the panel's.
    _label->runAction(act::sequence(act::moveTo(kSlideSeconds, outOfSight), [this] { removeFromParent(); }));
}

void IncomingNotificationView::onExit() {
    // The list is emptied before the loop, so removeDialog below finds no picture download left to
    // cancel.
    for (const int request : std::exchange(_pendingDownloads, {}))
        AppCore::canceldownloadImageCallback(request);
    // Reaches the owner only if removeDialog has not already reported, that is, when the toast
    // leaves the screen without having been dismissed.
    _keep = true;
    removeDialog();
}

// Stores a point in time, not a duration. A negative time gets the bonus: -1 becomes 999 seconds
// from now.
void IncomingNotificationView::setTimeToLive(int seconds) {
    _expiry = CMainApp::GetUTCTimeIntervalSince1970() + seconds + (seconds < 0 ? kUnlimitedBonusSeconds : 0);
}

// Negative once the expiry has passed. The value is limited before it is narrowed to int.
int IncomingNotificationView::getRemainingTime() const {
    using Limits = std::numeric_limits<int>;
    // Leaves room for the kind, which the priority adds.
    return static_cast<int>(
        std::clamp<long long>(_expiry - CMainApp::GetUTCTimeIntervalSince1970(), Limits::min(), Limits::max() - _kind));
}

int IncomingNotificationView::getPriority() const {
    // Time already overrun counts as zero, so an expired toast falls back to its bare kind; with
    // 30 seconds left it has its kind plus 30.
    return _kind + std::max(getRemainingTime(), 0);
}
