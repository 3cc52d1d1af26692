// The platform's tasks that report through signals on the network thread.
#include "Conversation.h"

#include "protocol/platform/AdTasks.h"
#include "protocol/platform/GameRequestTasks.h"
#include "protocol/platform/RosterTasks.h"
#include "protocol/platform/ThemeTasks.h"
#include "protocol/platform/TokenTasks.h"

namespace test {
namespace {

using namespace buzz;

// Fixture that turns signals into text: the handlers made here record what was raised, and check()
// compares the record after each reply.
class SignalTasks : public Conversation {
protected:
    // The name is copied into the handler because the handler is called long after this function
    // has returned. The columns are from, error, name, cost, index, url, hash, sshash, ssurl, and
    // the expected strings below follow that order.
    auto hearTheme(std::string name) {
        return [this, name](const VirtualTheme& t) {
            hear(name)(t.from, t.error, t.name, t.cost, t.index, t.url, t.hash, t.sshash, t.ssurl);
        };
    }

    // The kind is cast to int so that it is recorded as a number, as in the 3 that ends
    // "[item|c@d|remove|C||3]". The other parameters are generic and accept whatever text types
    // the signal passes.
    auto hearItem() {
        return [this](const Jid& jid, const auto& subscription, const auto& name, const auto& group,
                      RosterOutType kind) { hear("item")(jid, subscription, name, group, static_cast<int>(kind)); };
    }

    /// What the task that `ask` starts raises for each reply.
    void check(const std::function<void()>& ask, std::initializer_list<std::pair<std::string, const char*>> cases) {
        // Every case starts a new task, so one outcome can't leak into the next. An expected ""
        // means that no signal was raised, and the final count makes sure that the task has ended
        // even then.
        for (const auto& [reply, heard] : cases) {
            ask();
            // For this marker nothing is sent and time is left to pass instead, which is how a
            // request without an answer is played.
            if (reply == kSilence)
                wait(30);
            else
                session.reply(reply);
            EXPECT_EQ(takeHeard(), heard) << reply;
            EXPECT_EQ(session.taskCount(), 0u);
        }
    }

    // A marker that check() compares with the reply. It never goes out as one, so it has only to
    // differ from the real replies.
    const std::string kSilence = "no reply";
    // Each value is an abbreviation of its own element, so two swapped fields can't cancel out in
    // an expected string.
    const std::string kTheme =
        "<name>n</name><cost>c</cost><index>i</index><url>u</url><hash>h</hash><sshash>sh</sshash><ssurl>su</ssurl>";
};

TEST_F(SignalTasks, PushToken) {
    // The handlers are connected once the task has started and before check() sends the reply, so
    // they are in place for whatever the reply raises.
    const auto ask = [&] {
        const auto task = start(&SetPushTokenTask::SendSetPushToken, "k");
        task->SignalSuccess.connect(hear("success"));
        task->SignalError.connect(hear("error"));
        // The signal passes the task itself, which has no useful text, so the lambda drops it and
        // records the bare name.
        task->SignalTaskTimeout.connect([this](XmppTask*) { hear("timeout")(); });
    };
    check(ask, {{iq("result", ""), "[success]"}, {iq("error", ""), "[error]"}, {kSilence, "[timeout]"}});
}

TEST_F(SignalTasks, GamesList) {
    const auto ask = [&] {
        const auto task = start(&GetGamesListTask::GetGamesList, Jid());
        task->SignalError.connect(hear("error"));
        // Each game is recorded under its own id, so the first column of an expected entry is
        // gameid and not a fixed word.
        task->SignalGamesList.connect([this](const std::vector<GamesListItemStruct>& games) {
            for (const GamesListItemStruct& g : games)
                hear(g.gameid)(g.gamename, g.name, g.fb_id, g.jabber_id, g.state, g.time, g.baazi, g.dealer);
        });
    };
    // The name attribute and the name element are two fields, seen as "ZIRN" and "n". Empty dealer
    // and baazi elements count as true. A result without a query raises nothing, not even an
    // error, and an error without text of its own gets a fallback message.
    check(ask, {
                   {iq("result", query("game:iq:list",
                                       "<game gameid='1' "
                                       "name='ZIRN'><name>n</name><fb_id>f</fb_id><jabber_id>j</jabber_id><state>s</"
                                       "state><time>t</time><dealer/></game><game><baazi/></game>")),
                    "[1|ZIRN|n|f|j|s|t|false|true][|||||||true|false]"},
                   {iq("result", ""), ""},
                   {iq("error", "<error xmlns='game:iq:list'>no</error>"), "[error|no]"},
                   {iq("error", ""), "[error|Error occured while retrieving games list]"},
               });
}

TEST_F(SignalTasks, InvitationsComeFromOtherPlayers) {
    start<GameRequestListenerTask>()->SignalGameRequest.connect(hear("request"));
    start<GameRequestResponseListenerTask>()->SignalGameRequestResponse.connect(hear("response"));
    const char* ann = "ann@guest.vexlo.test";
    session.receive(iq("set", query("game:iq:confirm", "<game>g</game><player>p</player><dealer/>"), ann));
    session.expectSent("<iq type='result' to='ann@guest.vexlo.test' id='p1'/>");
    // A get is taken by the listener but raises no signal: the record below holds one request, the
    // one from the set.
    EXPECT_TRUE(session.receive(iq("get", query("game:iq:confirm"), ann)));
    EXPECT_EQ(takeHeard(), "[request|g|ann@guest.vexlo.test|p|true|false]");

    session.receive(iq("set", query("game:iq:reply", "<game>g</game><player>p</player><accept/>"), "b@c"));
    session.receive(iq("set", query("game:iq:reply", "<game>g</game><baazi/>"), "b@c"));
    // The second response has no accept element. It is still reported, but its game is blank
    // although the XML names g.
    EXPECT_EQ(takeHeard(), "[response|g|b@c|p|true|false][response||b@c||false|true]");
}

TEST_F(SignalTasks, BuyingATheme) {
    const auto ask = [&] {
        const auto task = start(&GamePurchaseThemeTask::purchaseTheme, kService, "Sea", "4", "90");
        task->SignalThemePurchased.connect(hearTheme("bought"));
        task->SignalPurchaseError.connect(hearTheme("error"));
    };
    // On success the name stays the requested "Sea" and not the reply's "n", and the sender "s/x"
    // loses its resource. Cost and index come from the reply, and if absent they are 0 and -1, not
    // the 90 and 4 that were asked for. On an error it is the requested values that come back,
    // together with the error text.
    check(ask, {
                   {iq("result", query("game:iq:purchasetheme", kTheme), "s/x"), "[bought|s||Sea|c|i|u|h||]"},
                   {iq("result", query("game:iq:purchasetheme"), "s"), "[bought|s||Sea|0|-1||||]"},
                   {iq("result", ""), ""},
                   {iq("error", "<error xmlns='game:iq:purchasetheme'>no</error>", "s"), "[error|s|no|Sea|90|4||||]"},
               });
}

TEST_F(SignalTasks, ThemeStore) {
    const auto askHash = [&] {
        const auto task = start(&GetThemeStoreHashTask::GetThemeStoreHash, kService);
        task->SignalThemeHash.connect(hear("hash"));
        task->SignalError.connect(hear("error"));
    };
    // An error reply without a payload still raises the error signal, with an empty text.
    check(askHash, {{iq("result", query("game:iq:themehash", "<themehash>h</themehash>")), "[hash|h]"},
                    {iq("error", ""), "[error|]"}});

    const auto askItems = [&] {
        const auto task = start(&GetThemeStoreItemsTask::GetThemeStoreItems, kService, "key");
        task->SignalError.connect(hear("error"));
        // The key given to the request comes back with the store, so it is used as the recorded
        // name to show that it survives the round trip.
        task->SignalThemeStore.connect([this](const std::string& key, const VirtualThemeStore& store) {
            // A category prints as its type followed by its theme names in brackets: "new[n]"
            // holds one theme n, and a category with neither type nor themes prints as nothing
            // inside its own brackets.
            const auto show = [](const VirtualThemeCategory& c) {
                return c.ctype + each(c.themes, &VirtualTheme::name);
            };
            hear(key)(store.count, store.url, each(store.categories, show));
        });
    };
    check(
        askItems,
        {
            {iq("result", query("game:iq:themeitems", "<count>1</count><url>u</url><category ctype='new'><themeitem>" +
                                                          kTheme + "</themeitem></category><category/>")),
             "[key|1|u|[new[n]][]]"},
            {iq("error", ""), "[error|]"},
        });
}

TEST_F(SignalTasks, ThemeAndAdPushes) {
    // A featured theme is read with its sshash and ssurl, which the purchase reply above leaves
    // empty even though it is given the same XML. Sender and error stay blank here.
    start<FeaturedThemeListenerTask>()->SignalFeaturedTheme.connect(hearTheme("featured"));
    pushAcknowledged("game:iq:broadcast:featuredtheme", "<theme>" + kTheme + "</theme>");
    start<UlmekAdListenerTask>()->SignalUlmekAd.connect(hear("own"));
    pushAcknowledged("game:iq:ulmekad", "<clicklink>c</clicklink><link>l</link>");
    // showBy depends on the running clock, so the present reading is taken off to leave a fixed
    // number that can be compared as text. The subtraction is done in double, so it can't wrap.
    start<ShowAdListenerTask>()->SignalShowAd.connect([this](double showBy, const std::string& provider) {
        hear(provider)(showBy - static_cast<std::uint32_t>(base::Clock::monotonicMillis()));
    });
    pushAcknowledged("game:iq:ad", "<timeout>5000</timeout><provider>p</provider>");
    EXPECT_EQ(takeHeard(), "[featured|||n|c|i|u|h|sh|su][own|l|c][p|5]");
}

TEST_F(SignalTasks, RosterRequests) {
    // Both kinds of request below give the same task type, so one function connects every handler,
    // and a signal that doesn't belong to the request would show up in the record.
    const auto listenTo = [&](const std::shared_ptr<RosterOutTask>& task) {
        task->SignalRosterItem.connect(hearItem());
        task->SignalRosterDone.connect(hear("done"));
        task->SignalRequestDone.connect([this](const Jid& jid, bool add, RosterOutType) { hear("changed")(jid, add); });
        task->SignalAddFailed.connect([this](RosterOutType) { hear("not added")(); });
        task->SignalError.connect(hear("error"));
    };
    // Fetching the list raises one signal per item and then a closing one. A result without a
    // query raises neither, so even "done" depends on the query being there.
    check([&] { listenTo(start(&RosterOutTask::Send)); },
          {
              {iq("result",
                  query("jabber:iq:roster", "<item jid='a@b' subscription='both' name='Ann'><group>g</group></item>")),
               "[item|a@b|both|Ann|g|0][done]"},
              {iq("result", ""), ""},
              {iq("error", ""), "[error]"},
          });
    // A change is confirmed by an empty result. A refusal raises "not added", whereas silence
    // raises the general error, so the two can be told apart.
    check([&] { listenTo(start(&RosterOutTask::SendRequest, Jid("a@b"), true, "")); },
          {{iq("result", ""), "[changed|a@b|true]"}, {iq("error", ""), "[not added]"}, {kSilence, "[error]"}});
}

TEST_F(SignalTasks, RosterPush) {
    start<SubscriptionPushTask>()->SignalRosterItem.connect(hearItem());
    const std::string items =
        query("jabber:iq:roster", "<item jid='a@b' subscription='to'><group>g</group></item><item jid='c@d' "
                                  "subscription='remove' name='C'><group>g</group></item>");
    // The items are the same in both calls. What decides is the type: a result is not a push and
    // is left alone, while a set is taken and answered.
    EXPECT_FALSE(session.receive(iq("result", items)));
    EXPECT_TRUE(session.receive(iq("set", items)));
    session.expectSent("<iq type='result' id='p1'/>");
    // A removed contact keeps its name but loses its group, although the XML gives one, and has
    // kind 3 where the other has 0. An absent name is empty text.
    EXPECT_EQ(takeHeard(), "[item|a@b|to||g|0][item|c@d|remove|C||3]");
}

} // namespace
} // namespace test
