/*
 * Checks the HTTP client, the web view built on it and the reduction of HTML to text, against a
 * web server inside the test. Answers arrive while the stage runs frames, so a test sends a
 * request and then waits on the stage for the callback. The view logs its callbacks, which makes
 * the order of questions, redirects and results visible.
 */
#include "EngineTest.h"

#include "engine/net/Html.h"
#include "engine/net/HttpClient.h"
#include "peer/TestAuthority.h"
#include "web_server/WebServer.h"

namespace engine {
namespace {

class Web : public EngineTest {
protected:
    // Turns the client's callback into a return value by running the stage until the answer is
    // there. If it never comes, the expectation fails and an empty response is returned.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        HttpClient::getInstance()->send(std::move(request), [&](const HttpResponse& response) { answer = response; });
        EXPECT_TRUE(stage.waitFor([&] { return answer.has_value(); }));
        return answer.value_or(HttpResponse());
    }

    /// It logs its callbacks, and refuses the game's own links.
    WebView* openView(const std::string& url) {
        WebView* view = screen->add(WebView::create({400, 600}), {.at = screen->getCenter()});
        view->didFinishLoading = [this](const std::string&) { log.push_back("finished"); };
        view->didFailLoading = [this](const std::string&) { log.push_back("failed"); };
        view->shouldStartLoading = [this](const std::string& target) {
            log.push_back(target);
            return !target.starts_with("game:");
        };
        // Loading starts only after the callbacks are set, so none of them can be missed.
        view->loadUrl(url);
        return view;
    }

    std::vector<std::string> logOnceItHas(std::size_t entries) {
        EXPECT_TRUE(stage.waitFor([&] { return log.size() >= entries; }));
        // Taking the log empties it, so the next check sees only what came after this one.
        return takeLog();
    }

    test::WebServer server;
};

TEST_F(Web, TheClientGetsPostsAndFollowsRedirects) {
    const HttpResponse arrived = fetch({.url = server.url("/hops/3"), .tag = "mine"});
    EXPECT_TRUE(arrived.succeeded);
    EXPECT_EQ(arrived.body, "arrived");
    EXPECT_EQ(arrived.tag, "mine");
    EXPECT_EQ(fetch({.url = server.url("/echo"), .method = HttpRequest::Method::Post, .body = "a=1"}).body, "POST a=1");
}

TEST_F(Web, NoFailurePassesForSuccessAndNoFileIsRead) {
    const std::string secret = profile / "secret";
    ASSERT_TRUE(base::writeFileAtomically(secret, "secret"));
    // Fifty redirects are more than the client follows, while three are fine above. The file is
    // asked for directly and through a redirect, since a check of the first address alone would
    // miss the second way.
    for (const std::string& url : {server.url("/missing"), server.url("/truncated"), server.url("/hops/50"),
                                   "file://" + secret, server.url("/away?to=file://" + secret), std::string()}) {
        const HttpResponse response = fetch({.url = url});
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_NE(response.error, "") << url;
        EXPECT_NE(response.body, "secret") << url;
    }
}

TEST_F(Web, APrivateRootIsOnlyTrustedThroughTheSetting) {
    test::TestAuthority authority;
    const test::ServerIdentity identity = authority.issue("localhost");
    // The server takes its certificate and key from one file.
    ASSERT_TRUE(base::writeFileAtomically(profile / "server.pem", base::readFile(identity.certificateFile).value() +
                                                                      base::readFile(identity.keyFile).value()));
    const test::WebServer secure(profile / "server.pem");
    // Tried before the authority is made known and once more after it, with the same address, so
    // nothing else can explain the difference.
    EXPECT_FALSE(fetch({.url = secure.url("/hops/0")}).succeeded);
    authority.trust();
    EXPECT_TRUE(fetch({.url = secure.url("/hops/0")}).succeeded);
}

TEST_F(Web, ASlowTransferHoldsUpNoOtherAndShutdownCancelsIt) {
    HttpClient& client = *HttpClient::getInstance();
    client.send({.url = server.url("/held/a")}, [&](const HttpResponse&) { log.push_back("answered"); });
    // Makes sure that the slow request has reached the server before the next one is sent.
    server.waitForRequests(1);
    EXPECT_TRUE(fetch({.url = server.url("/hops/0")}).succeeded);
    EXPECT_TRUE(client.isBusy());

    client.shutdown();
    server.release();
    // The client works again after a shutdown. This fetch also runs frames in which an answer to
    // the cancelled request would show up in the log.
    EXPECT_TRUE(fetch({.url = server.url("/hops/0")}).succeeded);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Web, TheViewAsksBeforeEveryLinkAndRedirect) {
    openView(
        server.serve("/help/index", "<h1>Help</h1>See the <a href='../hops/1'>rules</a> or <a href=game://shop>shop"));
    EXPECT_THAT(logOnceItHas(1), ElementsAre("finished"));
    EXPECT_THAT(stage.texts(), ElementsAre("Help", "See the", "rules", "or", "shop"));

    // The view refuses this link and keeps its page, so the other one is still there to tap.
    stage.tapText("shop");
    stage.tapText("rules");
    EXPECT_THAT(logOnceItHas(4), ElementsAre("game://shop", server.url("/hops/1"), server.url("/hops/0"), "finished"));
    EXPECT_THAT(stage.texts(), ElementsAre("arrived"));

    openView(server.url("/away?to=game://done"));
    // The address given to the view is not asked about, only the redirect; refusing that reports
    // neither an end nor a failure.
    EXPECT_THAT(logOnceItHas(1), ElementsAre("game://done"));
}

TEST_F(Web, TheViewReportsAFailureAndMayDieWhileLoading) {
    // The view goes while its request is held at the server. Its answer must then reach nobody, so
    // the single failure logged below is that of the second view.
    openView(server.url("/held/a"))->removeFromParent();
    stage.step();
    server.release();
    openView(server.url("/missing"));
    ASSERT_TRUE(stage.waitFor([] { return !HttpClient::getInstance()->isBusy(); }));
    stage.step();
    EXPECT_THAT(log, ElementsAre("failed"));
}

// Each paragraph ends with a bar, and a link's target follows its text in angle brackets. Runs of
// white space shrink to one space, comments, scripts and styles vanish, and tag names match in
// either case. A < that starts no tag and an unknown entity stay as text, a > inside quotes does
// not end a tag, and a tag cut off by the end of the page is dropped.
TEST(Html, APageIsReducedToParagraphsAndLinks) {
    const std::pair<const char*, const char*> cases[] = {
        {"<!DOCTYPE html><title>t</title><P>a \n <b>b</b>c</P><!-- <p>x -->d<br/>e", "a bc|d|e|"},
        {"<script>if (a<b) '<p>'</SCRIPT><style>p{}</style><svg/>text", "text|"},
        {"1 < 2 &amp;&lt;&#233;&#x20AC; &bogus; &", "1 < 2 &<é€ &bogus; &|"},
        {"<ul><li>x <A title=\"a>b\" HREF = '/p?a=1&amp;b'>y</a>.", "• x y</p?a=1&b>.|"},
        {"cut <a href=\"", "cut|"},
        {"<", "<|"},
    };
    for (const auto& [html, expected] : cases) {
        std::string text;
        for (const Paragraph& paragraph : parseHtml(html)) {
            for (const Paragraph::Span& span : paragraph.spans)
                text += span.text + (span.link.empty() ? "" : "<" + span.link + ">");
            text += '|';
        }
        EXPECT_EQ(text, expected) << html;
    }
}

} // namespace
} // namespace engine
