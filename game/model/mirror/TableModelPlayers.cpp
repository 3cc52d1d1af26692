// Finding players, and the seats around the table.
#include "mirror/TableModel.h"

#include "base/Text.h"

#include <algorithm>

namespace {

constexpr int kSeatCount = 4;
constexpr int kOpponentPositionAtTableOfTwo = 1;

// Seats count from 1, so 0 is no seat.
bool isSeat(int seat) {
    return seat >= 1 && seat <= kSeatCount;
}

float cardCount(const Hand* hand) {
    return hand ? static_cast<float>(hand->cards.size()) : 0;
}

std::vector<Card> cardsOf(const Deck* deck) {
    return deck ? deck->cards : std::vector<Card>();
}

} // namespace

// The saved floors go too, or a later cancel or replay could bring back cards of the old deal.
// Without a local player, just the floors are emptied.
void TableModel::ClearObject() {
    restorationHouses.clear();
    replayHouses.clear();
    table.ClearTable();
    if (Player* me = getMyPlayer()) {
        me->hand.ClearAllCards();
        me->earned.ClearAllCards();
        for (const auto& opponent : teams[kOtherTeam]->players)
            opponent->earned.ClearAllCards();
    }
}

Player* TableModel::getMyPlayer() const {
    // Both teams must exist, although the player is in the first. Callers rely on this: a non-null
    // result means that `teams[kOtherTeam]` can be indexed.
    return teams.size() > kOtherTeam ? playerAt(kMyTeam, 0) : nullptr;
}

Hand* TableModel::getMyPlayerHand() const {
    Player* me = getMyPlayer();
    return me ? &me->hand : nullptr;
}

EarnedDeck* TableModel::getMyPlayerEarned() const {
    Player* me = getMyPlayer();
    return me ? &me->earned : nullptr;
}

std::vector<Card> TableModel::getMyHandCards() const {
    return cardsOf(getMyPlayerHand());
}

std::vector<Card> TableModel::getMyPlayerEarnedCards() const {
    return cardsOf(getMyPlayerEarned());
}

float TableModel::getMyPlayerCardsCount() const {
    return cardCount(getMyPlayerHand());
}

Hand* TableModel::getOtherPlayerHand(const std::string& jid) const {
    Player* player = getOtherPlayer(jid);
    return player ? &player->hand : nullptr;
}

float TableModel::getOtherPlayerCardsCount(const std::string& jid) const {
    return cardCount(getOtherPlayerHand(jid));
}

Player* TableModel::playerWithId(const std::string& jid) const {
    const std::vector<Player*> players = allPlayers();
    const auto found = std::ranges::find(players, jid, &Player::getPlayerId);
    return found == players.end() ? nullptr : *found;
}

// Needs the exact JID, unlike the mirror's getOtherPlayer, which compares the part before the at
// sign. An unknown JID is not on my team.
bool TableModel::isMyTeam(const std::string& jid) const {
    const Player* player = playerWithId(jid);
    return player && player->team == teams[kMyTeam].get();
}

TableModel::SeatPlace TableModel::getIndexOfTeamsToUpdate(int seat) const {
    if (playersPerTeam == 1)
        return kNextOpponent;
    const Player* me = getMyPlayer();
    if (!me || !me->info || !isSeat(me->info->index) || !isSeat(seat))
        return kNoPlace;
    // Indexed by how many seats further on the other one is. Distance 0 is the local player's own
    // seat, which has no place.
    constexpr SeatPlace kPlaceByDistance[kSeatCount] = {kNoPlace, kNextOpponent, kPartner, kPreviousOpponent};
    // Adding the seat count keeps the remainder from going negative. With me at seat 3, seat 1
    // gives (1 - 3 + 4) % 4 = 2, the partner, and seat 2 gives 3, the previous opponent.
    return kPlaceByDistance[(seat - me->info->index + kSeatCount) % kSeatCount];
}

int TableModel::updateSeat(const UpdateSeatStruct& update) {
    const SeatPlace place = getIndexOfTeamsToUpdate(update.info.index);
    if (place == kNoPlace)
        return kNoPlace;
    // The next opponent is player 0 of the other team; the partner and the previous opponent are
    // both player 1 of theirs. If the team has no such player nothing is stored, but the position
    // is still returned.
    if (Player* player = playerAt(place == kPartner ? kMyTeam : kOtherTeam, place == kNextOpponent ? 0 : 1))
        player->setPlayerInfo(update.info);
    return playersPerTeam == 1 ? kOpponentPositionAtTableOfTwo : static_cast<int>(place);
}

void TableModel::decreaseMoneyValueForALlPlayer(const std::string& amount) {
    // An amount that can't be read as a number counts as zero and leaves the money as it was.
    const auto chips = base::numberOrZero<std::int64_t>(amount);
    for (Player* player : allPlayers())
        if (player->info)
            player->info->money -= chips;
}
