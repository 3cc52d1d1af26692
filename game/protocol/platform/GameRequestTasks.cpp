/*
 * Asks for the list of games and turns invitations and their answers into signals. The list
 * request is built once, and its reply ends in either the error signal, the list signal or
 * neither. The two listeners keep nothing between pushes and pass on only those of type "set".
 */
#include "protocol/platform/GameRequestTasks.h"

#include "protocol/Fields.h"
#include "protocol/Namespaces.h"

namespace buzz {
namespace {

// "name" is read twice: the child element gives .name, the attribute of the game element gives
// .gamename. The two flags come from the presence of an element, whatever its text.
GamesListItemStruct readGame(wire::Fields game) {
    return {
        .fb_id = game.text("fb_id"),
        .jabber_id = game.text("jabber_id"),
        .name = game.text("name"),
        .gameid = game.attribute("gameid"),
        .gamename = game.attribute("name"),
        .state = game.text("state"),
        .time = game.text("time"),
        .baazi = game.has("baazi"),
        .dealer = game.has("dealer"),
    };
}

} // namespace

XmppReturnStatus GetGamesListTask::GetGamesList(const Jid& to) {
    // Static, so the numbering goes on from one task to the next instead of starting again with
    // each object.
    static unsigned idsGiven = 0;
    return BuildOnce(
        [&] { KeepQuery(MakeIq("get", to, CountedId("GetGamesListTask", idsGiven)), wire::ns::kGamesList); });
}

void GetGamesListTask::Signal(const XmlElement* reply) {
    if (!wire::isResult(reply)) {
        SignalError(wire::errorText(reply, wire::ns::kGamesList, "Error occured while retrieving games list"));
    } else if (const wire::Fields query = wire::queryOf(reply, wire::ns::kGamesList)) {
        std::vector<GamesListItemStruct> games;
        for (const wire::Fields game : query.all("game"))
            games.push_back(readGame(game));
        // A query without games still raises the signal, with an empty list. The vector dies when
        // this returns, so a slot must copy what it keeps.
        SignalGamesList(games);
    }
}

GameRequestListenerTask::GameRequestListenerTask(XmppSession* client)
    : IqPushTask(client, {wire::ns::kGameRequest, "query"}) {}

void GameRequestListenerTask::Signal(const XmlElement* push) {
    if (!wire::isSet(push))
        return;
    const wire::Fields query = QueryOf(push);
    SignalGameRequest(query.text("game"), wire::senderOf(push), query.text("player"), query.has("dealer"),
                      query.has("baazi"));
}

GameRequestResponseListenerTask::GameRequestResponseListenerTask(XmppSession* client)
    : IqPushTask(client, {wire::ns::kGameRequestResponse, "query"}) {}

void GameRequestResponseListenerTask::Signal(const XmlElement* push) {
    if (!wire::isSet(push))
        return;
    const wire::Fields query = QueryOf(push);
    // Both names count or neither does: a push with a game but no player reports two empty
    // strings, yet its flags still go out.
    const bool named = query.has("game") && query.has("player");
    SignalGameRequestResponse(named ? query.text("game") : "", wire::senderOf(push), named ? query.text("player") : "",
                              query.has("accept"), query.has("baazi"));
}

} // namespace buzz
