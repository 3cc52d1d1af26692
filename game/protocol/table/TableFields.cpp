/*
 * Holds the readers that several table messages share, so that a card pile, a seat, a round or a
 * timeout is understood the same way in each. Times come as milliseconds and leave as seconds, and
 * deadlines are put on the local wall clock at the moment of reading.
 */
#include "protocol/table/TableFields.h"

#include "base/Clock.h"

namespace wire {
namespace {

constexpr double kMillisPerSecond = 1000;

} // namespace

std::vector<CardInfo> readCards(Fields pile) {
    // The cards are counted first so that the vector can reserve its room once and not grow while
    // it is filled.
    std::size_t count = 0;
    const Fields::Range all = pile.all("card");
    for ([[maybe_unused]] const Fields card : all)
        ++count;

    std::vector<CardInfo> cards;
    cards.reserve(count);
    for (const Fields card : all)
        cards.emplace_back(card.text());
    return cards;
}

void writeCards(FieldWriter pile, const std::vector<CardInfo>& cards) {
    for (const CardInfo& card : cards)
        pile.add("card", card.text);
}

HouseStruct readHouse(Fields house) {
    return {.cards = readCards(house), .houseval = house.text("houseval"), .housestate = house.text("housestate")};
}

RoundScores readRounds(Fields team) {
    RoundScores rounds;
    for (const Fields round : team.all("round")) {
        const Fields number = round["no"];
        const Fields points = round["points"];
        // A round needs both its number and its points, or it is skipped. A number that comes
        // twice keeps the later score.
        if (number && points)
            rounds.insert_or_assign(strictNumber<int>(number.text(), "no"),
                                    RoundScore{points.text(), round.text("zirncount")});
    }
    return rounds;
}

int readIndex(Fields element) {
    const std::string& index = element.attribute("index");
    // An empty attribute means 0, but text that is present has to be a number.
    return index.empty() ? 0 : strictNumber<int>(index, "index");
}

PlayerInfo readSeat(Fields seat) {
    PlayerInfo info;
    info.index = readIndex(seat);
    seat.read("player", info.player);
    seat.read("name", info.name);
    seat.read("image_url", info.image_url);
    seat.readStrict("level", info.level);
    seat.readStrict("money", info.money);
    return info;
}

std::optional<double> readSeconds(Fields query, std::string_view name) {
    const Fields millis = query[name];
    if (!millis)
        return std::nullopt;
    // The division is in floating point, so 1500 becomes 1.5 and not 1.
    return strictNumber<double>(millis.text(), name) / kMillisPerSecond;
}

void readTimeout(Fields query, double& start, double& end) {
    // Without a `timeout` both arguments keep what the caller put there. With 15000 at clock 1000
    // s, they become 1000 and 1015.
    if (const std::optional<double> seconds = readSeconds(query, "timeout")) {
        start = base::Clock::wallSeconds();
        end = start + *seconds;
    }
}

bool readBaazi(Fields query) {
    const Fields type = query["type"];
    // A missing `type` counts as "normal".
    return type && type.text() != "normal";
}

} // namespace wire
