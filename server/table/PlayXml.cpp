/*
 * Turns cards, piles and moves into XML, and reads a move back from a request. addPlay and
 * readPlay share their element names and layout, so a change to one needs the same change in the
 * other. Reading refuses nothing itself: input that makes no sense falls back to a fixed value.
 */
#include "server/table/PlayXml.h"

#include "base/Text.h"

namespace server {
namespace {

// Not 0, because a Step with card 0 is one that moves a pile.
constexpr int kNoSuchCard = -1;

std::string_view wordFor(PileState state) {
    return state == PileState::Cemented ? "Cemented" : state == PileState::Breakable ? "Breakable" : "LooseCard";
}

int readCard(const buzz::XmlElement& card) {
    // Text that isn't a number and numbers outside the deck end alike: "x" and "53" give
    // kNoSuchCard, while "52" stays 52.
    const int value = base::parseNumber<int>(base::trim(card.text())).value_or(0);
    return value >= 1 && value <= kCardsPerDeck ? value : kNoSuchCard;
}

Cards readCards(const Request& request, const buzz::XmlElement* pile) {
    Cards cards;
    if (pile)
        for (const buzz::XmlElement& card : pile->children(request.name("card")))
            cards.push_back(readCard(card));
    return cards;
}

} // namespace

Xml& addCards(Xml& parent, const Cards& cards) {
    for (const int card : cards)
        parent.add("card", card);
    return parent;
}

Xml cardsXml(std::string_view name, const Cards& cards) {
    Xml xml(name);
    return addCards(xml, cards);
}

Xml pileXml(const Pile& pile) {
    return cardsXml("house", pile.cards).add("houseval", pile.value).add("housestate", wordFor(pile.state));
}

Xml& addPlay(Xml& parent, const Play& play) {
    for (const Step& step : play.steps) {
        Xml xml("step");
        // Card 0 marks a step that moves a pile. A thrown card has no toHouse, so its element is
        // left out below.
        if (step.card != 0)
            xml.add("card", step.card);
        else
            xml.add(cardsXml("house", step.house));
        if (!step.toHouse.empty())
            xml.add(cardsXml("tohouse", step.toHouse));
        parent.add(xml);
    }
    if (play.earned)
        return parent.flag("earned");
    return parent.add("houseval", play.houseValue).add("housestate", wordFor(play.houseState));
}

Play readPlay(const Request& request) {
    Play play;
    for (const buzz::XmlElement& xml : request.query.children(request.name("step"))) {
        Step& step = play.steps.emplace_back();
        // If a step names both a card and a house, the card counts and the house is ignored.
        if (const buzz::XmlElement* card = xml.child(request.name("card")))
            step.card = readCard(*card);
        else
            step.house = readCards(request, xml.child(request.name("house")));
        step.toHouse = readCards(request, xml.child(request.name("tohouse")));
    }
    play.earned = request.has("earned");
    play.houseValue = base::numberOrZero(request.text("houseval"));
    // A missing or unknown word leaves the state at Loose.
    for (const PileState state : {PileState::Breakable, PileState::Cemented})
        if (request.text("housestate") == wordFor(state))
            play.houseState = state;
    return play;
}

} // namespace server
