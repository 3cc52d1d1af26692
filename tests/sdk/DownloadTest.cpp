/*
 * Sends requests through the web manager to a real server on loopback and checks what each caller
 * hears, in which order, and what stays in the cache. Most tests start requests, call settle to
 * let the transfers and the main queue run out, and then compare the recorded answers with the
 * requests the server saw. Addresses under /held are answered only after release, which lets a
 * test cancel, queue or stop while a transfer is known to be running. Waiting for the server's
 * request count before such a step keeps the order fixed.
 */
#include "DownloadTest.h"

#include "base/Settings.h"
#include "sdk/device/DeviceHelper.h"
#include "sdk/web/HttpThread.h"
#include "server/net/Certificates.h"

namespace test {
namespace {

TEST_F(DownloadTest, OnePictureIsFetchedOnceAndNotAgainAfterARestart) {
    const server::Certificates certificates = server::ensureCertificates(profile.path());
    base::Settings::set("server.ca_file", certificates.root.string());
    WebServer secure(certificates.identity);
    // The length is given because of the zero byte inside. A body treated as a C string would be
    // cut after four bytes.
    const std::string picture("\x89PNG\0\r\n", 7);

    for (WebServer* origin : {&server, &secure}) {
        const std::string url = origin->serve("/a.png", picture);
        SCOPED_TRACE(url);
        // The answers are read by index below, so those of the previous origin have to go first.
        responses.clear();
        const int first = web().getWebPage(request(url, "first"));
        const int second = web().getWebPage(request(url, "second"));
        settle();
        EXPECT_THAT(takeHeard(), ElementsAre("first " + picture, "second " + picture));
        ASSERT_THAT(responses, SizeIs(2));
        EXPECT_EQ(responses[0].requestId, first);
        EXPECT_EQ(responses[1].requestId, second);
        EXPECT_EQ(responses[1].medium, UResponse::MEDIUM_NETWORK);
        EXPECT_EQ(responses[1].statusCode, 200);
        EXPECT_EQ(responses[1].contentType, "image/png");
        EXPECT_EQ(base::readFile(responses[1].filePath), picture);

        // A cached answer is delivered before getWebPage returns, which is why no settle is needed
        // before looking at it.
        EXPECT_EQ(web().getWebPage(request(url, "third")), WebManager::kServedFromCache);
        EXPECT_EQ(responses.back().medium, UResponse::MEDIUM_MEMORY);
        // With the memory gone the same request must be answered from disk, and still without a
        // second request to the server.
        restart();
        EXPECT_EQ(web().getWebPage(request(url, "fourth")), WebManager::kServedFromCache);
        EXPECT_EQ(responses.back().medium, UResponse::MEDIUM_DISK);
        EXPECT_THAT(takeHeard(), ElementsAre("third " + picture, "fourth " + picture));
        EXPECT_THAT(origin->requests(), SizeIs(1));
    }
}

TEST_F(DownloadTest, TenRedirectsAreFollowed) {
    // The number in the path counts down with each redirect, so /hops/10 takes ten of them to
    // reach /hops/0. The failure cases below use 11, one more than the limit.
    const UResponse response = download(server.url("/hops/10"));
    EXPECT_EQ(response.bodyText, "arrived");
    EXPECT_EQ(response.url, server.url("/hops/10"));
    EXPECT_EQ(response.effectiveUrl, server.url("/hops/0"));
}

TEST_F(DownloadTest, EachFailureIsReportedAndCachesNothing) {
    // The file really exists, so the local cases can only fail because of their protocol, not
    // because nothing is there.
    ASSERT_TRUE(base::writeFileAtomically(profile / "secret", "secret"));
    const std::string localFile = "file://" + (profile / "secret").string();
    // The root of this certificate is not put into the settings here, so the handshake has to
    // fail.
    const WebServer untrusted(server::ensureCertificates(profile.path()).identity);
    const std::pair<std::string, const char*> cases[] = {
        {server.url("/missing"), "HTTP response code said error"},
        {server.url("/hops/11"), "Number of redirects hit maximum amount"},
        {server.url("/truncated"), "Transferred a partial file"},
        {untrusted.url("/hops/0"), "SSL peer certificate or SSH remote key was not OK"},
        {localFile, "Unsupported protocol"},
        {server.url("/away?to=" + localFile), "Unsupported protocol"},
        {server.url("/away?to=ftp://127.0.0.1:1/a"), "Unsupported protocol"},
    };
    for (const auto& [url, error] : cases) {
        SCOPED_TRACE(url);
        const UResponse response = download(url);
        EXPECT_TRUE(response.isError);
        EXPECT_EQ(response.errorMessage, error);
        EXPECT_NE(response.transferCode, 0);
        // The status stays 0 even for /missing, where the server did answer; the reason is found
        // in the message and the transfer code.
        EXPECT_EQ(response.statusCode, 0);
        EXPECT_EQ(response.body, nullptr);
        EXPECT_FALSE(web().isFileExist(url));
        // Asking again must go to the network once more: a failure is not remembered as an answer.
        EXPECT_EQ(download(url).medium, UResponse::MEDIUM_NETWORK);
    }
    EXPECT_EQ(records(), "");
}

TEST_F(DownloadTest, HttpsTrustsTheConfiguredRootButOnlyForItsOwnHost) {
    const server::Certificates certificates = server::ensureCertificates(profile.path());
    WebServer secure(certificates.identity);
    base::Settings::set("server.ca_file", certificates.root.string());

    std::string url = secure.serve("/a", "safe");
    EXPECT_EQ(download(url).bodyText, "safe");

    // libcurl resolves every name under "localhost" to loopback by itself.
    url.insert(url.find("localhost"), "other.");
    // The name now starts with "other." and still reaches the same server, but the certificate was
    // not issued for it. The new address is also a new key, so the cached body cannot answer.
    EXPECT_EQ(download(url).errorMessage, "SSL peer certificate or SSH remote key was not OK");
}

TEST_F(DownloadTest, RefusalComesBeforeTheCache) {
    const std::string url = server.serve("/a", "body");
    // This puts the body into the cache, so each refusal below happens although an answer is at
    // hand.
    download(url);
    takeHeard();

    EXPECT_EQ(web().getWebPage(request("")), WebManager::kRefused);
    EXPECT_EQ(web().getWebPage({url, nullptr}), WebManager::kRefused);
    web().setInBackground(true);
    EXPECT_EQ(web().getWebPage(request(url)), WebManager::kRefused);
    // Back in the foreground, the lost network is the only reason left for the last refusal.
    web().setInBackground(false);
    ulmek::DeviceHelper::getInstance()->OnNetworkReachabilityChange(false);
    EXPECT_EQ(web().getWebPage(request(url)), WebManager::kRefused);
    settle();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(DownloadTest, APriorityRequestOvertakesThoseThatWaitAndAnUploadStaysAnUpload) {
    web().getWebPage(request(server.url("/held/a")));
    // The first transfer must be running before the others are queued, or the urgent one could
    // overtake it too.
    server.waitForRequests(1);
    URequest upload(server.url("/echo"), nullptr);
    // An upload answers through onUpload, so the recording callback is borrowed from an ordinary
    // request.
    upload.onUpload = request("").onComplete;
    web().uploadData(upload);
    web().getWebPage(request(server.serve("/slow", "slow")));
    URequest urgent = request(server.serve("/urgent", "urgent"));
    urgent.priority = true;
    web().getWebPage(urgent);

    server.release();
    settle();
    // The urgent request passes both waiting ones, which keep their own order. The upload has no
    // fields, yet the echo shows that it was still sent as a POST.
    EXPECT_THAT(heard, ElementsAre(" a1", " urgent", " POST ", " slow"));
}

TEST_F(DownloadTest, ACancelledRequestHearsNothingAndTheOthersStillDo) {
    const std::string url = server.url("/held/a");
    URequest first = request(url, "first");
    first.onProgress = [this](ulmek::ProgressUpdate*) { heard.push_back("progress"); };
    const int firstId = web().getWebPage(first);
    URequest second = request(url, "second");
    // This reads the tag through the request that the response points to, so that pointer must be
    // valid during the callback.
    second.onComplete = [this](UResponse* response) { heard.push_back(response->request->tag); };
    web().getWebPage(second);
    web().getWebPage(request(url, "rows"));
    web().getWebPage(request(server.serve("/queued", "queued"), "rows"));
    server.waitForRequests(1);

    web().cancelRequest(firstId);
    // A tag may cover several requests: this one drops a listener of the running transfer and also
    // the queued address, which then never reaches the server.
    web().cancelRequest("rows");
    EXPECT_THAT(web().getAllRequestedUrls(), ElementsAre(url));
    server.release();
    settle();
    EXPECT_THAT(heard, ElementsAre("second"));
    EXPECT_THAT(server.requests(), ElementsAre("/held/a"));
}

TEST_F(DownloadTest, CancellingTheLastRequestAbortsTheTransfer) {
    const std::string url = server.url("/held/a");
    web().getWebPage(request(url));
    server.waitForRequests(1);
    // No listener is left, so the transfer itself must be aborted; otherwise settle would wait for
    // the held answer.
    web().cancelAll();
    settle(); // The server is still holding its answer back.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(web().isFileExist(url));
}

TEST_F(DownloadTest, ARequestAfterCancelsGetsItsOwnTransfersResult) {
    const std::string url = server.url("/held/a");
    for (std::size_t attempt = 1; attempt <= 2; ++attempt) {
        const int id = web().getWebPage(request(url, "cancelled"));
        // Cancelling only after the server has the request makes sure that a real transfer is
        // given up each time.
        server.waitForRequests(attempt);
        web().cancelRequest(id);
    }
    web().getWebPage(request(url, "kept"));
    server.waitForRequests(3);
    server.release();
    settle();
    // The body a3 belongs to the third transfer. A late result of the two cancelled ones must not
    // reach a new request for the same address.
    EXPECT_THAT(heard, ElementsAre("kept a3"));
}

TEST_F(DownloadTest, ACompletionMayRetryAndMayCancelTheRequestAfterIt) {
    const std::string url = server.url("/late");
    int siblingId = 0;
    web().getWebPage({url, [&](UResponse*) {
                          // The id is captured by reference because the sibling is requested
                          // later; callbacks run in settle, when it is set. The sibling waits for
                          // the same failed transfer and must be skipped although its result is
                          // already there.
                          web().cancelRequest(siblingId);
                          web().getWebPage(request(server.serve("/late", "here"), "retry"));
                      }});
    siblingId = web().getWebPage(request(url, "sibling"));
    settle();
    EXPECT_THAT(heard, ElementsAre("retry here"));
}

TEST_F(DownloadTest, ProgressRisesToTheWholeBeforeTheResult) {
    constexpr std::size_t kSize = 500'000;
    URequest large = request(server.serve("/large", std::string(kSize, 'x')));
    std::vector<float> percents;
    large.onProgress = [&](ulmek::ProgressUpdate* update) {
        EXPECT_THAT(responses, IsEmpty());
        EXPECT_EQ(update->totalSize, kSize);
        percents.push_back(update->percent);
    };
    download(large);
    ASSERT_THAT(percents, Not(IsEmpty()));
    // The search stops at the first value that is not greater than the one before it, so finding
    // none means that the values rise strictly. A repeated 100 would fail.
    EXPECT_EQ(std::ranges::adjacent_find(percents, std::greater_equal()), percents.end());
    EXPECT_EQ(percents.back(), 100);
}

TEST_F(DownloadTest, AnUploadPostsItsFieldsAndLeavesItsAddressFreeForDownloads) {
    URequest upload(server.url("/echo"), nullptr);
    upload.postFields = {{"b", "2"}, {"a", "1"}};
    upload.onUpload = request("").onComplete;
    web().uploadData(upload);
    settle();
    // The fields go out sorted by name, whatever order they were given in.
    EXPECT_EQ(responses.at(0).bodyText, "POST a=1&b=2&");
    EXPECT_EQ(download(upload.url).bodyText, "GET ");

    web().setInBackground(true);
    web().uploadData(upload);
    // In the background an upload is answered at once with an error, whereas a download is refused
    // without calling back.
    EXPECT_TRUE(responses.at(1).isError);
}

TEST_F(DownloadTest, StoppingTheThreadEndsAStalledTransferAndDropsTheQueue) {
    web().getWebPage(request(server.url("/held/a")));
    web().getWebPage(request(server.serve("/queued", "queued")));
    server.waitForRequests(1);
    EXPECT_FALSE(ulmek::areTransfersIdle());

    ulmek::stopHttpThread(); // The server never answers: without the cancel this would hang.
    // The aborted request still gets its answer, and this comes through the main queue after the
    // thread has ended.
    runMainThread();
    EXPECT_EQ(responses.at(0).errorMessage, "Operation was aborted by an application callback");
    EXPECT_THAT(server.requests(), SizeIs(1));
    EXPECT_EQ(records(), "");
}

} // namespace
} // namespace test
