// What lies on the floor beside the piles: the earned piles with their points, the bid badge and the turn label.
#include "table/floor/TableSprite.h"

#include "base/Text.h"
#include "table/TableServices.h"
#include "table/layer/GamePlayLayer.h"
#include "table/sprites/CardSprite.h"
#include "table/sprites/EarnedSprite.h"

using namespace engine;
using namespace tableServices;

namespace {

/// Of the plate in its pile, and of the label in its plate.
constexpr int kPointsTag = 1;
constexpr float kOtherPileShrink = 0.9f;
constexpr float kEntrySeconds = 0.2f;

// The tag is how the floor finds, replaces and removes an earned pile, so each side needs its own.
int tagOfEarnedPile(bool mine) {
    return mine ? floorTag::kMyEarnedPile : floorTag::kOtherEarnedPile;
}

const std::string& pointsOf(const VexloGameUiData& twin, bool mine) {
    return mine ? twin.myEarnedPoints : twin.otherEarnedPoints;
}

/// `sideways` is for a pile that lies turned by a quarter.
void addPointsPlate(EarnedSprite* pile, bool mine, bool sideways) {
    const Size size = pile->getContentSize().scaled(0.9f, mine ? 0.4f : 0.5f);
    auto* plate = pile->add(NineSlice::create(mine ? "vexlo_score_blue.png" : "vexlo_score_red.png", size),
                            {.z = kPointsTag, .tag = kPointsTag});
    // Starts blank; showPoints() fills it in. It finds the label as a tagged child of a child,
    // which is why the label must stay inside the plate.
    auto* label = plate->add(Label::create("       ", font::kRegular, 22),
                             {.at = plate->getCenter(), .z = kPointsTag, .tag = kPointsTag});
    // The turns add up: 90 degrees from the pile and 90 from the plate make 180, and the label's
    // -180 sets the text upright again.
    if (sideways) {
        plate->setPosition(pile->pointAt(1, 0.5f) + size.at(0.3f, 0));
        plate->setRotation(90);
        label->setRotation(-180);
    } else {
        plate->setPosition(pile->pointAt(0.5f, 1) + size.at(0, 0.4f));
    }
}

// Accepts null, which counts as a pile without children.
void showPoints(const EarnedSprite* pile, const std::string& points) {
    // Not by its tag alone, which the pile's second card shares.
    for (Node* child : pile ? pile->getChildren() : std::vector<Node*>())
        if (auto* label = child->getChildByTag<Label>(kPointsTag))
            label->setString(points);
}

} // namespace

// Null while the floor has no such pile, for instance when it is still flying in within the layer
// or after showEarnedCards() has replaced it with its cards. Callers have to check.
EarnedSprite* TableSprite::earnedPile(bool mine) const {
    return getChildByTag<EarnedSprite>(tagOfEarnedPile(mine));
}

// Builds the pile with its cards, plate and points but does not attach it, so one caller can add
// it directly and the other can let it fly in first. Without a player at that place it starts from
// an empty deck.
EarnedSprite* TableSprite::makeEarnedPile(bool mine) const {
    const Player* keeper = _twin->playerAt(mine ? TableModel::kMyTeam : TableModel::kOtherTeam, 0);
    auto* pile = EarnedSprite::spriteWithEarnedDeck(keeper ? keeper->earned : EarnedDeck(), mine);
    pile->setTag(tagOfEarnedPile(mine));

    // Only in a game of two does the other side's pile lie turned, near the top edge; otherwise it
    // stands at the left edge.
    const bool sideways = !mine && _twin->getNoOfPlayers() == 2;
    if (mine) {
        pile->setAnchorPoint(anchor::kBottomLeft);
    } else {
        // Shrunk before the plate is added, because the plate takes its size and place from the
        // pile's content size.
        const Size size = pile->getContentSize() * kOtherPileShrink;
        pile->setContentSize(size);
        pile->setRotation(sideways ? 90 : 0);
        // Offsets are in parts of the shrunk pile. Sideways, it sits 1.8 widths right of the top
        // middle and 0.4 heights below it; otherwise half a width in from the left edge and 2.2
        // heights above the middle.
        pile->setPosition(sideways ? pointAt(0.5f, 1) + size.at(1.8f, -0.4f) : pointAt(0, 0.5f) + size.at(0.5f, 2.2f));
    }
    pile->restoreDeck();
    addPointsPlate(pile, mine, sideways);
    showPoints(pile, pointsOf(*_twin, mine));
    return pile;
}

void TableSprite::setEarnDeckSprites() {
    for (const bool mine : {true, false}) {
        // The old pile goes first, so that the tag stays unique and the method can be called again
        // at any time.
        removeChildByTag(tagOfEarnedPile(mine));
        addChild(makeEarnedPile(mine));
    }
}

void TableSprite::animateSetEarnDeckSprites() {
    // The floor is still on its way itself, so the piles fly in the layer, to where it will be.
    const Vec2 origin = visibleSize().at(0.5f, kCentreHeight) - getCenter();
    for (const bool mine : {true, false}) {
        EarnedSprite* pile = makeEarnedPile(mine);
        const Vec2 place = pile->getPosition();
        // Starts beyond the left edge. My pile is anchored at its left side and needs its whole
        // width: 100 wide, it starts at -100, the other one at -50.
        Vec2 start(-(mine ? 1 : 0.5f) * pile->getWidth(), place.y);
        // A turned pile comes in from above instead, keeping its x.
        if (pile->getRotation() != 0)
            start = {place.x, getHeight() + 0.4f * pile->getHeight()};

        _layer->add(pile, {.at = origin + start, .z = tagOfEarnedPile(mine)});
        // The flight runs in the layer, so its callback is guarded by the floor it refers to. On
        // landing the pile changes over to the floor at its floor position, and from then on
        // earnedPile() can find it.
        fly(pile, origin + place, kEntrySeconds,
            guarded(this, [this, pile, place] { add(pile, {.at = place, .z = kRestingZ}); }));
    }
}

void TableSprite::updateMyEarnedPointsLabel() {
    showPoints(earnedPile(true), pointsOf(*_twin, true));
}

void TableSprite::updateOtherEarnedPointsLabel() {
    showPoints(earnedPile(false), pointsOf(*_twin, false));
}

void TableSprite::clearDeckForAll() {
    for (const bool mine : {true, false})
        if (EarnedSprite* pile = earnedPile(mine))
            pile->clearDeckForAll();
}

// Stopping a pulse leaves the pile at whatever scale it had reached, hence the reset.
void TableSprite::stopAllActionOnMydeck() {
    if (EarnedSprite* pile = earnedPile(true)) {
        pile->stopAllActions();
        pile->setScale(1);
    }
}

// The result lists my team first and the other one second; a shorter list simply shows less.
void TableSprite::showMyEarnedCards(const VexloGameResultStruct& result) {
    if (!result.teams.empty())
        showEarnedCards(result.teams[0], true);
}

void TableSprite::showOtherPlayerEarnedCards(const VexloGameResultStruct& result) {
    if (result.teams.size() > 1)
        showEarnedCards(result.teams[1], false);
}

void TableSprite::showAllEarnedCards(const VexloGameResultStruct& result) {
    if (_twin->isBaazi)
        _twin->table.ClearTable();
    showMyEarnedCards(result);
    showOtherPlayerEarnedCards(result);
}

// Lays the earned cards out in up to three rows in place of the pile. Without a pile nothing is
// laid.
void TableSprite::showEarnedCards(const ResultTeamInfo& team, bool mine) {
    constexpr int kRows = 3;
    constexpr float kCardScale = 0.75f;
    if (!earnedPile(mine))
        return;
    const int count = static_cast<int>(team.earned.size());
    // Rounds up, so that three rows are enough: 10 cards give 12 / 3 = 4 columns and rows of 4, 4
    // and 2. No cards give 0 columns, but then the loop that divides by them is not entered.
    const int columns = (count + kRows - 1) / kRows;
    for (int index = 0; index < count; ++index) {
        auto* card = CardSprite::spriteWithCard(Card(base::numberOrZero(team.earned[index])));
        // Measured before the card is scaled down. With a floor 800 wide, a card 80 wide and 4
        // columns, the step is 720 / 4 = 180, and the left edges lie at 180, 360, 540 and 720.
        const int spacing = static_cast<int>(getWidth() - card->getWidth()) / columns;
        const int row = index / columns;
        // My rows lie at 0.3, 0.2 and 0.1 of the floor's height, the other team's at 0.9, 0.8 and
        // 0.7.
        const float height = (mine ? 0.3f : 0.9f) - 0.1f * static_cast<float>(row);
        CardSpriteAdded(card);
        card->setScale(kCardScale);
        card->setAnchorPoint(anchor::kLeft);
        card->setPosition({(index % columns + 1) * spacing, height * getHeight()});
    }
    // With the pile gone, a second call stops at the check above and does not lay the cards twice.
    removeChildByTag(tagOfEarnedPile(mine));
}

// Builds the badge anew and leaves it hidden until setBidValAndShow() gets a bid.
void TableSprite::createBidValLabel() {
    auto* title = Label::create("Bid Value", font::kBold, 18, color::kYellow);
    auto* value = Label::create("0", font::kBold, 30);
    const float line = title->getHeight();
    const Size size(1.2f * title->getWidth(), 2 * line + value->getHeight());

    removeChildByTag(floorTag::kBidBadge);
    // Puts the badge's right edge at the right edge of the screen, given a floor centred across
    // it. With a floor of 600, a screen of 800 and a badge of 100, x is 650, and the badge ends at
    // 700, where the screen does.
    auto* badge = add(NineSlice::create("vexlo_bid_value.png", size),
                      {.at = {(getWidth() + visibleSize().width - size.width) / 2, getHeight() - 0.3f * size.height},
                       .tag = floorTag::kBidBadge});
    badge->add(title, {.at = size.center() + Vec2(0, line / 2 + line / 3)});
    // Shares the badge's tag without a clash, since it is looked up among the badge's children and
    // not the floor's.
    badge->add(value, {.at = {size.width / 2, line / 3 + value->getHeight() / 2}, .tag = floorTag::kBidBadge});
    badge->setVisible(false);
}

Node* TableSprite::getBidValNode() const {
    return getChildByTag(floorTag::kBidBadge);
}

// A bid of 0 leaves the badge as it is. kHideBid hides it but keeps the last number in its label.
void TableSprite::setBidValAndShow(int bid) {
    Node* badge = getBidValNode();
    if (!badge || bid == 0)
        return;
    badge->setVisible(bid != kHideBid);
    if (bid != kHideBid)
        badge->getChildByTag<Label>(floorTag::kBidBadge)->setString(std::to_string(bid));
}

void TableSprite::showPlayerTurnLabelString() {
    using enum VexloGameState;
    // Removed first, so that repeated calls never stack labels and a state without a turn ends up
    // with none.
    hidePlayerTurnLabelString();
    const VexloGameState state = _twin->gameState;
    if (state != FirstTurn && state != MyTurn && state != OpponentTurn)
        return;
    // On the first turn, the side that is not the dealer moves.
    const bool mine = state == MyTurn || (state == FirstTurn && !_twin->dealer);
    const Vec2 edge = mine ? anchor::kBottom : anchor::kTop;
    // The same value serves as place and as anchor, which keeps the label just inside the floor's
    // edge.
    add(Label::create(mine ? "Your turn" : "Opponent's turn", font::kRegular, UIImagePaths::DEFAULT_FONT_SIZE(),
                      color::kYellow),
        {.at = pointAt(edge.x, edge.y), .anchor = edge, .tag = floorTag::kTurnLabel})
        ->runAction(act::forever(act::blink(1, 1)));
}

void TableSprite::hidePlayerTurnLabelString() {
    removeChildByTag(floorTag::kTurnLabel);
}
