// Feeds any bytes to the stream parser, and each stanza that comes out to every reader.
#include "protocol/Fields.h"
#include "protocol/platform/AdTasks.h"
#include "protocol/platform/GameRequestTasks.h"
#include "protocol/platform/GiftStoreTasks.h"
#include "protocol/platform/MessageTasks.h"
#include "protocol/platform/NoticeTasks.h"
#include "protocol/platform/PaymentTasks.h"
#include "protocol/platform/PingTasks.h"
#include "protocol/platform/RosterTasks.h"
#include "protocol/platform/SocialTasks.h"
#include "protocol/platform/ThemeTasks.h"
#include "protocol/platform/TokenTasks.h"
#include "protocol/platform/VCardTasks.h"
#include "protocol/services/AccountDeletionTasks.h"
#include "protocol/services/GiftTasks.h"
#include "protocol/services/LeaderBoardTasks.h"
#include "protocol/services/ProductListTasks.h"
#include "protocol/services/RewardTasks.h"
#include "protocol/services/SettingsTasks.h"
#include "protocol/table/ActiveTableTasks.h"
#include "protocol/table/BidTasks.h"
#include "protocol/table/DealTasks.h"
#include "protocol/table/JoinTasks.h"
#include "protocol/table/MoveTasks.h"
#include "protocol/table/ResultTask.h"
#include "protocol/table/SeatTasks.h"
#include "protocol/table/SnapshotTask.h"
#include "session/FakeSession.h"
#include "xmpp/ExceptionGuard.h"
#include "xmpp/XmlStreamParser.h"

#include <cstdio>
#include <cstdlib>

namespace {

using namespace buzz;
using namespace VexloJabber;
using namespace talk_common;

// Opens the stream for the second parse, so that the input can go straight to stanzas without
// having to hit on a valid header.
constexpr std::string_view kHeader =
    "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams'>";

/// A bad number is the one exception that a reader may throw.
void abortUnlessBadNumber(const char*, const std::string& line) {
    // Rethrows the exception being handled in order to sort it by type. This works only while a
    // handler is active; with no current exception, a bare `throw` ends the program.
    try {
        throw;
    } catch (const wire::BadNumber&) {
    } catch (...) {
        // Printed first, because nothing after the abort could still tell which line failed.
        std::puts(line.c_str());
        std::abort();
    }
}

// The generic lambda takes whatever value a listener delivers and drops it, so one fold serves
// listeners with different results.
template <class... Listeners>
void listen() {
    (Listen<Listeners>([](auto) {}), ...);
}

// These tasks need the session at construction, and `Start` takes over their ownership.
template <class... Tasks>
void startOn(XmppSession& session) {
    (talk_base::Task::Start(std::make_unique<Tasks>(&session)), ...);
}

// Has to run before the first stanza is received, or there would be no listener to read it.
void startListeners(XmppSession& session) {
    listen<TableInfoListenerTask, GameResultsListenerTask, BootValListenerTask, HandCardsListenerTask,
           FloorCardsListenerTask, BidTurnListenerTask, BidValListenerTask, PlyerTurnListenerTask,
           CardsMoveListenerTask, UpdateSeatListenerTask, UpdateMoneyListenerTask, KillUserListenerTask,
           PlayerDeactiveListenerTask, RefreshGiftListListenerTask, AccountDeleteRequestedListenerTask,
           ProcessDeeplinkTask, GameAdminMessageListenerTask, AnalyticsParameterTask, FriendsInfoTask,
           GameFBPostListenerTask, BuyGiftItemResponseListenerTask, ReceiveGiftItemListenerTask>();
    startOn<MessagePushTask, SubscriptionPushTask, GameRequestListenerTask, GameRequestResponseListenerTask,
            FeaturedThemeListenerTask, UlmekAdListenerTask, ShowAdListenerTask, PeriodicPingOutTask>(session);
}

template <class Task>
void readWith(Task&& task, const XmlElement& reply) {
    // Readers may treat success and failure differently, so both are tried. Each call has a guard
    // of its own, so a bad number in the first doesn't skip the second.
    for (const bool ok : {true, false})
        talk_base::runGuarded([&] { task.ExtractFromPacket(ok, &reply); });
}

template <class... Requests>
void readAs(const XmlElement& reply) {
    (readWith(Requests(), reply), ...);
}

/// For the tasks that report through signals, and so read only what bears their id.
template <class Task, class... Parameters, class... Arguments>
void answer(XmlElement& reply, XmppReturnStatus (Task::*build)(Parameters...), const Arguments&... arguments) {
    // The task has no session, as it is only built and then fed by hand. `build` must come before
    // the next line, because it makes the packet whose id is read there.
    Task task(nullptr);
    (task.*build)(arguments...);
    // Gives the reply the id of the request, or the task would pass over it. This changes the
    // caller's stanza, and the next `answer` overwrites the id again.
    task.HandleStanza(&reply.setAttr("id", task.packet()->attr("id")));
}

// The readers that ignore ids come first and see the stanza as it was parsed. The calls to
// `answer` follow, since they rewrite its id.
void readAsEveryReply(XmlElement& reply) {
    // Two names exist in both `VexloJabber` and `talk_common`, and with both namespaces in use
    // they must be qualified to be unambiguous.
    readAs<JoinVexloGameTask, CreatePrivateTableTask, JoinPrivateTableTask, StartNewGameTask, CheckActiveGameTask,
           JoinActiveGameTask, RedealTask, SendFloorStateTask, MakeBidTask, SendMoveTask, PlayerActiveTask,
           LeaveTableTask, GameStuffTask, GetPdmsTask, VexloJabber::GetLeaderBoardTask, talk_common::GetLeaderBoardTask,
           VexloJabber::GetProductListTask, talk_common::GetProductListTask, ReceiveGiftsTask, SendGiftsTask,
           AcceptGiftButtonActionTask, SendRewardedVideoChipsTask, TutorialCompletedTask,
           DeleteAccountRequestNotifierTask, PaymentRecieptTask, PaymentFailureNotifierTask, GetGiftStoreHashTask,
           GetGiftStoreItemsTask, BuyGiftItemTask, FacebookInvitationTask, GamePromotionsTask, GameChatActionsTask>(
        reply);

    for (const auto build : {&GetVcardInfoTask::SendGetVcard, &GetVcardInfoTask::SendSetVcard}) {
        auto card = std::make_shared<VCardInfoStrt>();
        // Takes the sender from the stanza itself, so that card and reply agree whatever address
        // the input holds.
        card->id = reply.attr("from");
        card->imagePath = "/dev/null/"; // No file can be made there.
        GetVcardInfoTask task;
        (task.*build)(card, Jid());
        readWith(task, reply);
    }

    // Empty arguments will do here, since it is the reading of the reply that is tried and not the
    // request.
    answer(reply, &GetGamesListTask::GetGamesList, Jid());
    answer(reply, &GamePurchaseThemeTask::purchaseTheme, "", "", "", "");
    answer(reply, &GetThemeStoreHashTask::GetThemeStoreHash, "");
    answer(reply, &GetThemeStoreItemsTask::GetThemeStoreItems, "", "");
    answer(reply, &RosterOutTask::Send);
    answer(reply, &SetPushTokenTask::SendSetPushToken, "");
    answer(reply, &VCardTask::SendSet, VCardInfoStrt());
    answer(reply, &PingOutTask::Send);
}

// One parser takes all the pieces, so a stanza that begins in one piece can end in the next. The
// stanzas are moved out and outlive the parser.
std::vector<XmlElement> parse(std::initializer_list<std::string_view> pieces) {
    XmlStreamParser parser;
    std::vector<XmlElement> stanzas;
    for (const std::string_view piece : pieces) {
        for (XmlElement& stanza : parser.feed(piece).stanzas)
            stanzas.push_back(std::move(stanza));
    }
    return stanzas;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A view on the fuzzer's own buffer, valid only during this call.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The cut depends on the bytes alone, so no random source is involved in where an input is
    // split. The remainder lies between 0 and `size`: 4 bytes can be cut at 0 to 4, where both
    // ends leave one piece empty. Adding 1 also avoids a division by zero for empty input.
    const std::size_t cut = std::hash<std::string_view>()(bytes) % (size + 1);
    // Set before any parsing or reading, so that no guarded failure goes unjudged.
    talk_base::setExceptionLog(abortUnlessBadNumber);

    parse({bytes}); // As a whole stream, header and all.
    std::vector<XmlElement> stanzas = parse({kHeader, bytes.substr(0, cut), bytes.substr(cut)});
    // Without a stanza there is nothing to read, so the cost of a session is saved.
    if (stanzas.empty())
        return 0;

    // A new session for each input, so that `takeSent` below returns only what this input caused.
    test::FakeSession session;
    startListeners(session);
    for (XmlElement& stanza : stanzas) {
        // The listeners get the stanza before `readAsEveryReply` changes its id.
        session.receive(stanza);
        readAsEveryReply(stanza);
    }
    // An acknowledgement echoes outside text, and must still be well-formed.
    for (const XmlElement& sent : session.takeSent())
        XmlElement::parse(sent.Str());
    return 0;
}
