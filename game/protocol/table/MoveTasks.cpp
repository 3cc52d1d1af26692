/*
 * Turns moves into XML and back, and reads the push that says whose turn it is. writeStep and
 * readStep mirror each other, so a change to the form of a step must be made in both. The reply to
 * the player's own move and the push about another player's go through the same readMove and fill
 * a MoveInfo in the same way.
 */
#include "protocol/table/MoveTasks.h"

#include "protocol/Namespaces.h"
#include "protocol/table/TableFields.h"

namespace VexloJabber {
namespace {

// A step starts from a single card or from a house. The card wins if both are set, just as
// readStep looks for `card` first. An empty pile is left out rather than sent as an empty element.
void writeStep(wire::FieldWriter fields, const Move& step) {
    if (step.card)
        fields.add("card", step.card->text);
    else if (!step.house.empty())
        wire::writeCards(fields.add("house"), step.house);
    if (!step.tohouse.empty())
        wire::writeCards(fields.add("tohouse"), step.tohouse);
}

Move readStep(wire::Fields fields) {
    Move step;
    if (const wire::Fields card = fields["card"])
        step.card.emplace(card.text());
    else
        step.house = wire::readCards(fields["house"]);
    step.tohouse = wire::readCards(fields["tohouse"]);
    return step;
}

void readMove(wire::Fields query, MoveInfo& move) {
    move.earned = query.has("earned");
    // The two house fields count as a pair, and not at all when `earned` is present. A move with
    // `houseval` 11 but no `housestate` leaves both at their defaults.
    if (!move.earned && query.has("houseval") && query.has("housestate")) {
        move.houseval = query.lenient<int>("houseval");
        move.housestate = query.text("housestate");
    }
    for (const wire::Fields step : query.all("step"))
        move.steps.push_back(readStep(step));
    query.read("hash", move.hash);
    query.read("player", move.player);
    query.read("earnedpoints", move.earnedpoints);
}

} // namespace

PlyerTurnListenerTask::PlyerTurnListenerTask() : XmppListenerTask({wire::ns::kTurn, "query"}) {}

std::unique_ptr<PlayerTurnListenerStruct> PlyerTurnListenerTask::ExtractFromPacket(const buzz::XmlElement* iq) {
    const wire::Fields query = QueryOf(iq);
    if (!query)
        return nullptr;
    auto turn = wire::recordFrom<PlayerTurnListenerStruct>(iq);
    query.read("player", turn->player);
    // Without a `timeout` in the push, both times keep the record's defaults.
    wire::readTimeout(query, turn->start, turn->end);
    return turn;
}

void SendMoveTask::SendMove(const std::string& to, const MoveInfo& move) {
    const wire::FieldWriter query = MakeQuery("set", buzz::Jid(to), wire::ns::kMove);
    query.add("housestate", move.housestate);
    query.addNumber("houseval", move.houseval);
    for (const Move& step : move.steps)
        writeStep(query.add("step"), step);
    query.addFlag("earned", move.earned);
}

std::unique_ptr<MoveInfo> SendMoveTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    auto move = wire::recordFrom<MoveInfo>(iq);
    if (ok)
        readMove(wire::queryOf(iq, wire::ns::kMove), *move);
    else
        move->error = wire::errorText(iq, wire::ns::kMove, "Error occured while sending move");
    return move;
}

CardsMoveListenerTask::CardsMoveListenerTask() : XmppListenerTask({wire::ns::kMoveReceived, "query"}) {}

std::unique_ptr<MoveInfo> CardsMoveListenerTask::ExtractFromPacket(const buzz::XmlElement* iq) {
    const wire::Fields query = QueryOf(iq);
    if (!query)
        return nullptr;
    auto move = wire::recordFrom<MoveInfo>(iq);
    readMove(query, *move);
    return move;
}

} // namespace VexloJabber
