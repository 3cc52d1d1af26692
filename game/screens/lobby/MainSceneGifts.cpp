// The lobby's gifts button, with its counter and its stars.
#include "model/records/GiftRecords.h"
#include "screens/lobby/LobbyParts.h"

using namespace engine;
using namespace lobby;

namespace {

constexpr float kGiftScale = 1.2f;
constexpr int kLargestCount = 99;

/// On the button, as shares of its size. A star's tag is its index.
constexpr Vec2 kStarPlaces[] = {{0.25f, 0.2f}, {0.8f, 0.3f}, {0.25f, 0.6f}, {0.8f, 0.6f}, {0.5f, 0.5f}};
// The stars use the tags from 0 up to this number on the same button that holds the badge, so
// their number must stay below kGiftBadgeTag.
constexpr int kStars = std::size(kStarPlaces);
constexpr float kStarSeconds = 4;
constexpr float kStarPauseSeconds = 3;
constexpr int kStarOpacity = 180;
constexpr int kFadedStarOpacity = 100;

// Each star rises by a fifth of the button's height while it fades from 180 to 100. It stays there
// afterwards, until removeStars() takes it away.
void addStars(Node* button) {
    for (int index = 0; index < kStars; ++index) {
        const Vec2 place = kStarPlaces[index];
        auto* star = button->add(Sprite::create("star.png"), {.at = button->pointAt(place.x, place.y), .tag = index});
        star->setOpacity(kStarOpacity);
        star->runAction(act::spawn(act::fadeTo(kStarSeconds, kFadedStarOpacity),
                                   act::moveBy(kStarSeconds, button->pointAt(0, 0.2f))));
    }
}

void removeStars(Node* button) {
    for (int index = 0; index < kStars; ++index)
        button->removeChildByTag(index);
}

} // namespace

// Sits beside the settings button if there is one, else in the top right corner, so the footer has
// to be built before it. The badge starts hidden and appears only through updateGiftButtonCount().
void MainScene::createGiftButton() {
    auto* button = _background->add(Button::create("gifts.png", on(&MainScene::giftButtonSelector)),
                                    {.scale = kGiftScale, .tag = kGiftButtonTag});
    if (const Node* settings = backgroundChild(kSettingsTag))
        button->setPosition(settings->getPosition() + settings->pointAt(1, 0));
    else
        button->setPosition(Vec2(_visibleSize.width, _visibleSize.height - safeMargin()) - button->pointAt(0.6f, 0.5f));

    auto* badge = button->add(Sprite::create("count_circle.png"),
                              {.at = button->pointAt(0.88f, 0.74f), .scale = kGiftScale, .tag = kGiftBadgeTag});
    badge->setVisible(false);
    _giftCountLabel = badge->add(Label::create("", font::kBold, 15), {.at = badge->getCenter()});

    // For another kind of login the button stays visible as made, without a count, until
    // refreshGiftButton() is called from elsewhere.
    if (core().isLoggedInViaFacebook())
        refreshGiftButton();
}

// The count is brought up to date only while gifts can be shared; otherwise the whole button is
// hidden, and the badge with it.
void MainScene::refreshGiftButton() {
    if (!core().isGiftSharingEnable())
        return hideGiftButton();
    showGiftBUtton();
    updateGiftButtonCount();
}

void MainScene::showGiftBUtton() {
    if (Node* button = backgroundChild(kGiftButtonTag))
        button->setVisible(true);
}

void MainScene::hideGiftButton() {
    if (Node* button = backgroundChild(kGiftButtonTag))
        button->setVisible(false);
}

void MainScene::updateGiftButtonCount() {
    if (!_giftCountLabel)
        return;
    // Adds up the counts of the gifts, not the entries of the list. Gifts of 60 and 45 make 105,
    // shown as "99+", while exactly 99 is still written out.
    long long count = 0;
    for (const ReceivedGiftsStruct& gift : core().getReceivedGiftsList())
        count += gift.count;
    // The label's parent is the badge, so its circle disappears along with the number when the sum
    // is 0.
    _giftCountLabel->getParent()->setVisible(count != 0);
    _giftCountLabel->setString(count > kLargestCount ? "99+" : std::to_string(count));
}

// One round takes seven seconds: the stars are added, fly for four, are removed, and three pass
// without them. The first delay has to equal the length of the stars' own actions, or they would
// vanish in mid-flight or linger at the end.
void MainScene::createGiftAnimation() {
    if (Node* button = backgroundChild(kGiftButtonTag))
        button->runAction(act::forever(act::sequence(act::callWithNode(&addStars), act::delay(kStarSeconds),
                                                     act::callWithNode(&removeStars), act::delay(kStarPauseSeconds))));
}

void MainScene::giftButtonSelector(Node*) {
    playClick();
    core().showSendReceiveGiftLayer();
}
