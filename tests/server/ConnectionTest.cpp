// Logins, streams, restarts, the web site and the test hooks.
#include "fixtures/ServerTest.h"

#include "server/web/Site.h"

namespace server::test {
namespace {

using Connection = ServerTest;

// A request that succeeds when sent to the empty address; the tests use it to show that a
// connection still works.
constexpr const char* kPing = "google:relay";

TEST_F(Connection, TheFirstLoginRegistersAndLaterOnesNeedThePassword) {
    Client& ann = logIn("Ann", domains.guest, "open sesame");
    // The user name is put in lower case, so "Ann" and "ann" are one account.
    EXPECT_EQ(ann.jid, "ann@" + domains.guest);

    const std::string member = demo::socialAccounts().front().userName();
    // The first two rows give a wrong password for an account that exists: the one just made, and
    // one of the demo accounts. The others have no password, no name, or a domain that doesn't
    // accept logins even with both.
    const std::array<std::string, 3> refused[] = {
        {"ann", domains.guest, "wrong"}, {member, domains.social, "wrong"}, {"bob", domains.guest, ""},
        {"", domains.guest, "secret"},   {"bob", domains.game, "secret"},   {"bot_noor", domains.bot, "secret"},
    };
    for (const auto& [user, domain, password] : refused) {
        Client& client = connect();
        EXPECT_FALSE(client.logIn(user, domain, password)) << user << '@' << domain;
        EXPECT_THAT(client.inbox.front().Str(), HasSubstr("not-authorized"));
        EXPECT_TRUE(client.closed);
    }
    // Unlike a second login that succeeds, a refused one in Ann's name leaves her connection open.
    EXPECT_TRUE(ann.ask("", kPing).ok());

    for (const auto& file : std::filesystem::directory_iterator(folder / "data"))
        EXPECT_THAT(*base::readFile(file), testing::Not(HasSubstr("open sesame"))) << file;
}

TEST_F(Connection, ASecondLoginEndsTheFirst) {
    Client& first = guest("ann");
    Client& second = guest("ann");
    first.receive();
    EXPECT_THAT(first.inbox.front().Str(), HasSubstr("conflict"));
    EXPECT_TRUE(first.closed);
    EXPECT_TRUE(second.ask("", kPing).ok());
}

TEST_F(Connection, MalformedXmlEndsOnlyThatStream) {
    Client& bystander = guest("bob");
    std::string deep;
    for (int level = 0; level < 100; ++level)
        deep += "<a>";
    // A wrong end tag, bytes that can't occur in UTF-8, and a hundred open elements, which break
    // no XML rule but are nested too deep.
    for (const std::string& bytes : {std::string("<iq><query></iq>"), std::string("<iq>\xff\xfe</iq>"), deep}) {
        // Each input is tried before a login and after one. Ann can log in anew each time because
        // her previous stream has been ended.
        for (Client* client : {&connect(), &guest("ann")}) {
            client->send(bytes);
            client->waitFor(1);
            EXPECT_EQ(client->inbox.front().name().local, "error");
            EXPECT_TRUE(client->closed);
        }
    }
    EXPECT_TRUE(bystander.ask("", kPing).ok());
    EXPECT_THAT(hooks.players(), ElementsAre(bystander.jid));
}

TEST_F(Connection, EveryRequestIsAnsweredAndNoAnswerIs) {
    Client& ann = guest("ann");
    EXPECT_FALSE(ann.ask("", kPing).xml.hasAttr("from"));
    EXPECT_EQ(ann.ask(game, "game:iq:themehash").code(), "501");
    // Answers and messages get no reply; if answers were answered, two sides could go on replying
    // to each other without end.
    ann.send("<iq type='result' id='push1'/><iq type='error' id='push2'/><message><body>hello</body></message>");
    EXPECT_THAT(ann.takeKinds(), IsEmpty());
    // Even a request without a query must be answered, since its sender waits for the id.
    ann.send("<iq type='get' id='empty'/>");
    ann.waitFor(1);
    EXPECT_EQ(ann.inbox.front().attr("type"), "error");
}

TEST_F(Connection, WhatOneRoundOfEventsSaysGoesOutInOneWrite) {
    // A client that reads on a thread of its own then sees all of the answers or none: never the first alone.
    Client& ann = guest("ann");
    std::vector<bool> onTheWire;
    // The filter sees each stanza before it goes out. If the first answer had been written on its
    // own, Ann would have unread bytes by the time the second one passes here.
    hooks.setFilter([&](Outgoing&) { onTheWire.push_back(ann.hasUnread()); });
    ann.send(fmt::format("<iq type='get' id='first'><query xmlns='{0}'/></iq>"
                         "<iq type='get' id='second'><query xmlns='{0}'/></iq>",
                         kPing));
    ann.waitFor(2);
    EXPECT_THAT(onTheWire, ElementsAre(false, false));
    EXPECT_EQ(ann.inbox.back().attr("id"), "second");
}

TEST_F(Connection, ARestartKeepsPortsCertificateAndAccounts) {
    Client& before = guest("ann");
    // The chips serve as a mark by which the account can be recognized after the restart.
    hooks.setChips(before.jid, 777);
    const int port = server.tlsPort();
    const std::string web = server.webAddress();
    server.stop();
    before.receive();
    EXPECT_TRUE(before.closed);
    EXPECT_THROW(connect(), std::runtime_error);

    server.start();
    EXPECT_EQ(server.webAddress(), web);
    // A first login would register with any password, so a refusal shows that the account was
    // remembered.
    EXPECT_FALSE(connect().logIn("ann", domains.guest, "wrong"));
    Client after(server, port, server.rootCertificate());
    ASSERT_TRUE(after.logIn("ann", domains.guest, "secret of ann"));
    EXPECT_EQ(hooks.chips(after.jid), 777);

    Options taken = options(1);
    taken.tlsPort = port;
    const auto root = base::readFile(server.rootCertificate());
    // The port is in use by the running server, so the second one can't start. It must fail before
    // it touches the certificate, or clients would no longer find the one that the running server
    // uses.
    EXPECT_THROW(LocalServer{taken}, std::runtime_error);
    EXPECT_EQ(base::readFile(server.rootCertificate()), root);
}

TEST_F(Connection, OnItsOwnThreadItFollowsTheClockAndReplacesADamagedCertificate) {
    server.stop();
    // Damaged after the first server has stopped, so that it is the new one that finds the file
    // and has to replace it. The login over TLS below then works with the replacement.
    ASSERT_TRUE(base::writeFileAtomically(server.rootCertificate(), "damaged"));
    Options threaded = options(1);
    threaded.ownThread = true;
    LocalServer own(threaded);

    Client ann(own, own.tlsPort(), own.rootCertificate());
    ASSERT_TRUE(ann.logIn("ann", domains.guest, "secret"));
    ASSERT_TRUE(ann.ask(game, "zirn:iq:play", "<num_players>2</num_players>").ok());
    EXPECT_EQ(own.hooks().table(ann.jid)->seats[1].player, "");
    // The exception has to come out in the thread that calls the hook, although the server runs on
    // another.
    EXPECT_THROW(own.hooks().chips("nobody"), std::out_of_range);
    // Only the clock moves and nothing polls the server, so the empty seat is filled only if the
    // server's own thread notices the time.
    clock.advance(threaded.computerDelay);
    ann.waitFor(2);
    EXPECT_THAT(ann.takeKinds(), ElementsAre("sync", "updateseat"));
}

TEST_F(Connection, TheWebSiteServesEveryAddressThatTheClientIsGiven) {
    Client& ann = guest("ann");
    ann.send("<presence/>");
    const Iq settings = ann.ask(game, "zirn:iq:gamestuff");
    const Iq analytics = *ann.take("game:iq:analyticsparameters");
    for (const char* page : {"privacyurl", "termsandconditionsurl", "faqurl", "howtoplayurl", "lowratingurl"})
        EXPECT_THAT(httpGet(settings[page] + "?version=1"), HasSubstr("</html>")) << page;
    EXPECT_THAT(httpGet(settings["faqurl"]), HasSubstr(site::kGameEndedWithServer));
    // The support address carries the site's own address behind its first equals sign, so that
    // part is cut out and fetched.
    const std::string support = settings["help_and_support_url"];
    EXPECT_THAT(httpGet(support.substr(support.find('=') + 1)), HasSubstr("?delete_account_request="));
    EXPECT_THAT(httpGet(analytics["events_ini_url"]), HasSubstr("[Tracker]"));
    EXPECT_THAT(httpGet(analytics["keys_ini_url"]), HasSubstr("[vkomlty]"));

    addAvatar(2, "a picture");
    EXPECT_THAT(httpGet(server.webAddress() + "/pictures/avtar_2.png"), testing::EndsWith("a picture"));
    // A picture that doesn't exist and a path that leads out of the pictures folder get the same
    // answer.
    for (const char* path : {"/pictures/avtar_3.png", "/pictures/../../data/localhost.pem"})
        EXPECT_THAT(httpGet(server.webAddress() + path), HasSubstr(" 404 "));
}

TEST_F(Connection, HooksDisturbOneStanzaEach) {
    Client& ann = guest("ann");
    const auto push = [&](const char* hash) { hooks.push(ann.jid, "test", fmt::format("<hash>{}</hash>", hash)); };
    // Each hook is used up by one stanza, in the order set: 5 is dropped, 6 is held for a second,
    // 7 arrives as 17, and 8 is untouched. The order of arrival is therefore 17, 8, 6, and the
    // dropped one doesn't count as sent.
    hooks.dropNext("test");
    hooks.delayNext("test", 1s);
    hooks.corruptNext("test");
    for (const char* hash : {"5", "6", "7", "8"})
        push(hash);
    advance(1s);
    for (const char* hash : {"17", "8", "6"})
        EXPECT_EQ(ann.take("test").value()["hash"], hash);
    EXPECT_EQ(hooks.sent("test").size(), 3u);

    // The refusal replaces the handling of the request, so no chips are added, yet the request
    // still counts as received.
    hooks.refuseNext("zirn:iq:rewardedvideochips", "Not now", 403);
    EXPECT_EQ(ann.ask(game, "zirn:iq:rewardedvideochips")["error"], "Not now");
    EXPECT_EQ(hooks.chips(ann.jid), demo::kStartingChips);
    EXPECT_TRUE(ann.ask(game, "zirn:iq:rewardedvideochips").ok());
    EXPECT_EQ(hooks.received("zirn:iq:rewardedvideochips").size(), 2u);

    // Cutting a stanza also ends the connection: the request throws for want of an answer, and Ann
    // is no longer among the players.
    hooks.setFilter([](Outgoing& stanza) { stanza.cut = true; });
    EXPECT_THROW(ann.ask("", kPing), std::runtime_error);
    EXPECT_THAT(hooks.players(), IsEmpty());
}

} // namespace
} // namespace server::test
