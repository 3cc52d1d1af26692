// The mirror's players, hash and chat.
#include "mirror/VexloGameData.h"

#include "base/Text.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::uint32_t kHashBidWeight = 7;
constexpr std::uint32_t kHashHandWeight = 3;

std::uint32_t sumOfBaseValues(const Deck& deck) {
    std::uint32_t sum = 0;
    for (const Card& card : deck.cards)
        sum += card.baseValue;
    return sum;
}

// Without an at sign, find returns npos and substr keeps the whole text.
std::string_view beforeAtSign(std::string_view jid) {
    return jid.substr(0, jid.find('@'));
}

} // namespace

VexloGameData::VexloGameData(TableHost& host, const std::string& gameId, CFriend* tableFriend, int teamCount,
                             int playersPerTeam)
    : tableId(gameId), _host(host) {
    // The size comes from the server's seat count, which may be anything.
    constexpr int kLargestTeam = 2;
    // A team size of -1 becomes 0, and 9 becomes 2.
    CardGame::initWithGameId(gameId, teamCount, std::clamp(playersPerTeam, 0, kLargestTeam));
    this->tableFriend = tableFriend;
}

std::unique_ptr<VexloGameData> VexloGameData::initWithGameId(TableHost& host, const std::string& gameId,
                                                             CFriend* tableFriend, int teamCount, int playersPerTeam) {
    return std::make_unique<VexloGameData>(host, gameId, tableFriend, teamCount, playersPerTeam);
}

bool VexloGameData::isMyTurn() const {
    return gameState == VexloGameState::MyTurn || (gameState == VexloGameState::FirstTurn && !dealer);
}

std::string VexloGameData::calculateHash() const {
    // Summed in unsigned arithmetic, where an overflow wraps around instead of being undefined.
    // With a bid of 9, base values 5 and 10 in hand and 13 on the floor, the sum is 7 * 9 + 3 * 15
    // + 13 = 121. The order of the cards makes no difference.
    std::uint32_t sum = kHashBidWeight * static_cast<std::uint32_t>(bid);
    if (const Hand* hand = getMyPlayerHand())
        sum += kHashHandWeight * sumOfBaseValues(*hand);
    for (const auto& house : table.houses)
        sum += sumOfBaseValues(*house);
    return std::to_string(static_cast<std::int32_t>(sum));
}

bool VexloGameData::checkGameStateHash(const std::string& serverHash) {
    std::string computed = calculateHash();
    // The sign of the server's number is dropped, so "-121" agrees with a computed "121". Text
    // that isn't a number counts as 0.
    const std::int64_t sent = base::numberOrZero(serverHash);
    if (computed != std::to_string(std::abs(sent)))
        return false;
    // Stored on agreement alone, so after a mismatch `hash` still holds the last agreed value.
    hash = std::move(computed);
    return true;
}

// Ignoring domain and resource lets a full JID find a player known by the bare one. A caller that
// needs the exact JID has to use playerWithId or getPlayerInfoForJabberId.
Player* VexloGameData::getOtherPlayer(const std::string& jid) const {
    for (Player* player : allPlayers())
        if (beforeAtSign(player->getPlayerId()) == beforeAtSign(jid))
            return player;
    return nullptr;
}

PlayerInfo* VexloGameData::getPlayerInfoForJabberId(const std::string& jid) const {
    for (Player* player : allPlayers())
        if (player->info && player->info->player == jid)
            return player->getPlayerInfo();
    return nullptr;
}

// The sort is stable: cards of equal value keep their order in the hand.
void VexloGameData::sorttMyCard() {
    if (Hand* hand = getMyPlayerHand())
        std::ranges::stable_sort(hand->cards, std::greater{}, &Card::value);
}

void VexloGameData::AddOpponentCards(int count, const std::string& jid) {
    if (Hand* hand = getOtherPlayerHand(jid))
        hand->addHiddenBacks(count);
}

void VexloGameData::updateFbVcardImageUrl(const FacebookVcardInfoStruct& picture) {
    if (Player* player = playerWithId(picture.player))
        player->setPlayerImageUrl(picture.image_url);
}

// The card goes to the end of the hand, not back to its former place; a sorted hand has to be
// sorted again.
void VexloGameData::returnToHand(const Card& card, Hand& hand) const {
    hand.InsertCard(card, static_cast<int>(hand.cards.size()));
}

bool VexloGameData::handleMessageReceived(const AppMessageReceived& received) {
    GameMsgStruct message;
    message.fromJid = received.from.bare().Str();
    message.senderId = received.from.resource();
    message.messageText = received.text;
    message.direction = GameMsgStruct::kIncoming;

    // The table relays a message with its sender as the resource.
    const bool relayed = message.fromJid == tableId;
    // For a relayed message the JID is the table's, so the player is looked up by the resource
    // instead. An unknown sender is refused just for direct messages; a relayed one may come from
    // somebody without a seat.
    const Player* sender = getOtherPlayer(relayed ? received.from.resource() : message.fromJid);
    if (!sender && !relayed)
        return false;

    // Stays unset for a relayed sender who is neither a player nor a friend, and for a player with
    // an empty id. The bubble then gets an empty name, while the table chat says "Player".
    std::optional<std::string> name;
    if (!sender) {
        name = _host.friendNameForNode(received.from.resource());
        if (name)
            message.senderId = message.fromJid;
    } else if (!sender->getPlayerId().empty()) {
        // Relies on a player with an id also having `info`.
        name = sender->info->name;
        message.senderId = sender->getPlayerId();
    }
    message.senderName = name.value_or("");
    // Must come before the text is rewritten: the bubble shows the bare text, the table chat
    // "Player says : hello".
    _host.showChatBubble(message);

    message.messageText = name.value_or("Player") + " says : " + received.text;
    addMessageToTableChatVector(std::move(message));
    return true;
}

void VexloGameData::showActionBarNotification(const std::string& message, const std::string& tableJid, bool flag,
                                              const std::string& playerJid) {
    if (!_host.IsApplicationRunningInBackground())
        return;
    // The avatar is looked up just when a notification is really going out and names a player.
    const std::string picture = playerJid.empty() ? std::string() : _host.getPlayerAvatar(playerJid);
    _host.ShowActionBarNotification(message, flag, tableJid, picture);
}
