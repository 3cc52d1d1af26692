/*
 * Shows a team's captured cards as a box with a card back in it, and adds up points. A deck that
 * arrives with cards is shown by restoreDeck(), and the first pile captured into an empty one by
 * addHouseInEarnedDeck(). Both go through addPlaceholder(), which puts a hidden card into the
 * sprites and into the deck copy. From then on the deck isn't empty, so further piles add nothing
 * until clearDeckForAll().
 */
#include "table/sprites/EarnedSprite.h"

#include "table/TableServices.h"
#include "table/sprites/CardSprite.h"
#include "table/sprites/HouseSprite.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kPointsTag = 101;
constexpr int kDropHintTag = 102;
constexpr float kCardScale = 0.75f;
constexpr float kAskewDegrees = 25;
/// The top cards each step up and to the left.
constexpr int kSteppedCards = 3;
constexpr Vec2 kStep{-1, 2};

// Spades are tested first, so the ace of spades scores its own value and not the 1 of the other
// aces. A nine of spades, an ace of hearts and a ten of diamonds make 9 + 1 + 6 = 16; a king of
// hearts makes 0.
int pointsOf(const Card& card) {
    constexpr int kTenOfDiamondsPoints = 6;
    if (card.suit == CardSuit::Spade)
        return card.value;
    if (card.value == kAce)
        return 1;
    return card.suit == CardSuit::Diamond && card.value == 10 ? kTenOfDiamondsPoints : 0;
}

} // namespace

EarnedSprite* EarnedSprite::spriteWithEarnedDeck(const EarnedDeck& deck, bool mine) {
    auto* sprite = make<EarnedSprite>();
    // The result isn't checked, so the sprite is returned even if its picture can't be loaded. The
    // deck and the side are set by then.
    sprite->initWithEarnedDeck(deck, mine);
    return sprite;
}

bool EarnedSprite::initWithEarnedDeck(const EarnedDeck& source, bool mine) {
    deck = source;
    _mine = mine;
    if (!initWithFile(UIImagePaths::EARN_DACK(mine)))
        return false;
    if (mine)
        add(Sprite::create("vexlo_ingame_droptext.png"), {.at = getCenter(), .tag = kDropHintTag});
    return true;
}

void EarnedSprite::restoreDeck() {
    if (!deck.cards.empty())
        addPlaceholder();
}

void EarnedSprite::addHouseInEarnedDeck(const HouseSprite* pile) {
    if (deck.cards.empty() && pile && !pile->house.cards.empty())
        addPlaceholder();
}

void EarnedSprite::addPlaceholder() {
    CardSpriteAdded(CardSprite::spriteWithCard(Card::hiddenBack()));
    deck.AddCard(Card::hiddenBack());
    redraw();
}

// Sprites and deck have to be emptied together: a card left in the deck would keep the next
// captured pile from showing its back.
void EarnedSprite::clearDeckForAll() {
    ClearAllSprites();
    deck.ClearAllCards();
    showDropText();
}

void EarnedSprite::redraw() {
    if (!_cardSprites.empty())
        hideDropText();
    Vec2 place = getCenter();
    int index = 0;
    for (CardSprite* card : _cardSprites) {
        // Of five cards, those at 2, 3 and 4 step, to offsets (-1, 2), (-2, 4) and (-3, 6). The
        // signed size matters: with one card the limit is -2, where an unsigned one would wrap
        // round.
        if (index >= std::ssize(_cardSprites) - kSteppedCards)
            place += kStep;
        card->setScale(kCardScale);
        card->setAnchorPoint(anchor::kCenter);
        card->setTag(index);
        card->setLocalZOrder(index++);
        // A flagged card lies askew in either box; otherwise the opponents' cards lie across and
        // ours upright.
        card->setRotation(card->card().flag ? kAskewDegrees : _mine ? 0 : 90);
        card->setPosition(place);
        card->hideCardFace();
    }
}

void EarnedSprite::showDropText() {
    if (Node* hint = getChildByTag(kDropHintTag))
        hint->setVisible(true);
}

void EarnedSprite::hideDropText() {
    if (Node* hint = getChildByTag(kDropHintTag))
        hint->setVisible(false);
}

int EarnedSprite::getValue() const {
    int points = 0;
    for (const CardSprite* card : _cardSprites)
        points += pointsOf(card->card());
    return points;
}

void EarnedSprite::showValue() {
    removeChildByTag(kPointsTag);
    const TextStyle style{.font = "Helvetica", .size = 18, .color = color::kBlack, .width = 30, .height = 10};
    // The cards take the orders from 0 to one below their count, so this puts the label over them.
    add(Label::create(std::to_string(getValue()), style),
        {.at = getBoundingBox().size.center(), .z = static_cast<int>(_cardSprites.size()) + 1, .tag = kPointsTag});
}

void EarnedSprite::showDeckValueToUser() const {
    tableServices::core().showMessageAtScene(fmt::format("You have earned {} points.", getValue()));
}
