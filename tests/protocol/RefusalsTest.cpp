// Where each request looks for the reason of a refusal, and what it says without one.
#include "Conversation.h"

#include "protocol/platform/SocialTasks.h"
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
#include "protocol/table/SeatTasks.h"

namespace test {
namespace {

using namespace buzz;
using namespace talk_common;
using namespace VexloJabber;

// Reads one refusal in four shapes through each task's own parser and compares the error text that
// comes out. No session is involved: a fresh, unstarted task extracts its record straight from a
// parsed error reply. Each table row ties such a reader to its query namespace and to the text
// expected for every shape, and a missing record turns into words of its own so that it differs
// from an empty error.
template <class Task>
std::string errorOf(const XmlElement& reply) {
    const auto record = Task().ExtractFromPacket(false, &reply);
    return record ? record->error : "no record";
}

const std::string kJoin = "Error occured while joining new game.";

/// The error text when the reply has...
struct Refusal {
    // A plain function pointer, so that readers for tasks with unrelated record types fit into one
    // table.
    std::string (*read)(const XmlElement&);
    const char* ns;
    // Expected when one error element is next to the query and another is in it.
    std::string besideAndInside;
    std::string onlyInside;
    std::string emptyQuery;
    // Expected when the reply has only a standard stanza error, whose text isn't taken as the
    // reason in any row.
    std::string noQuery;
};

// Covers the tasks that look only next to the query: the inside error is passed over, so the other
// three shapes give the same fixed text, which may be empty.
Refusal beside(decltype(Refusal::read) read, const char* ns, const std::string& fixedText) {
    return {read, ns, "beside", fixedText, fixedText, fixedText};
}

TEST(Refusals, EachMessageKeepsItsOwnWay) {
    const std::string board = "Error occured while retrieving leaderboard. Please try again.";
    // The rows written out in full differ in where they look. PlayerActiveTask reads only inside
    // the query and RedealTask gives no reason at all. VexloJabber's product list tries beside,
    // then inside, then its fixed text, and is blank without a query, while its leaderboard
    // delivers no record then.
    const Refusal refusals[] = {
        beside(errorOf<JoinVexloGameTask>, "zirn:iq:play", kJoin),
        beside(errorOf<CreatePrivateTableTask>, "zirn:iq:createtable", kJoin),
        beside(errorOf<JoinPrivateTableTask>, "zirn:iq:joinprivatetable", kJoin),
        beside(errorOf<StartNewGameTask>, "game:iq:start", "Error occured while starting new game."),
        beside(errorOf<JoinActiveGameTask>, "game:iq:joinactivetable", ""),
        beside(errorOf<MakeBidTask>, "zirn:iq:bid", "Error occured while making bid"),
        beside(errorOf<SendMoveTask>, "zirn:iq:move", "Error occured while sending move"),
        beside(errorOf<SendFloorStateTask>, "zirn:iq:floorstate", "Error occured while sending floor state"),
        beside(errorOf<GameStuffTask>, "zirn:iq:gamestuff", ""),
        beside(errorOf<ReceiveGiftsTask>, "zirn:iq:receivedgiftlist", ""),
        beside(errorOf<SendGiftsTask>, "zirn:iq:sendgifts", "An error occured while sending gifts"),
        beside(errorOf<AcceptGiftButtonActionTask>, "zirn:iq:giftbuttonaction", ""),
        beside(errorOf<DeleteAccountRequestNotifierTask>, "zirn:iq:deletedata", ""),
        beside(errorOf<talk_common::GetLeaderBoardTask>, "vexlo:iq:leaderboard", "Error retrieving leaderboard"),
        beside(errorOf<talk_common::GetProductListTask>, "game:iq:productlist",
               "Error occured while retreiving product list"),
        {errorOf<PlayerActiveTask>, "zirn:iq:active", "inside", "inside", "", ""},
        {errorOf<CheckActiveGameTask>, "game:iq:activetable", "inside", "inside", "", ""},
        {errorOf<RedealTask>, "zirn:iq:redeal", "", "", "", ""},
        {errorOf<GameChatActionsTask>, "game:iq:chatactions", "", "", "", ""},
        {errorOf<VexloJabber::GetLeaderBoardTask>, "zirn:iq:leaderboard", "beside", board, board, "no record"},
        {errorOf<VexloJabber::GetProductListTask>, "game:iq:productlist", "beside", "inside",
         "Error occured while retreiving product list.", ""},
        {errorOf<SendRewardedVideoChipsTask>, "zirn:iq:rewardedvideochips", "beside", "inside",
         "Some error occured while sending rewarded chips to server. Please try again.", ""},
    };
    for (const Refusal& refusal : refusals) {
        // Names the row in a failure message. The two product list rows share a namespace, so
        // there the expected text has to tell them apart.
        SCOPED_TRACE(refusal.ns);
        const auto read = [&](const std::string& children) {
            return refusal.read(XmlElement::parse(iq("error", children)));
        };
        // This error declares no namespace and so inherits the query's, which is why the one
        // placed beside the query has to spell it out.
        const std::string inside = query(refusal.ns, "<error>inside</error>");
        // The inside error comes first in the text, so "beside" can't win merely by its order.
        EXPECT_EQ(read(inside + fmt::format("<error xmlns='{}'>beside</error>", refusal.ns)), refusal.besideAndInside);
        EXPECT_EQ(read(inside), refusal.onlyInside);
        EXPECT_EQ(read(query(refusal.ns)), refusal.emptyQuery);
        EXPECT_EQ(read("<error code='500'>a standard stanza error</error>"), refusal.noQuery);
    }
}

} // namespace
} // namespace test
