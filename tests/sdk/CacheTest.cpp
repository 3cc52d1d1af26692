/*
 * Checks how downloaded bodies and pictures are kept between requests and between runs: when a
 * record expires, which damaged lines are dropped, and what happens when a file is gone,
 * unwritable or corrupt. The fixture turns a key into its cache path, so a test can plant or
 * remove files behind the cache's back and then ask for them through the public calls. The list of
 * records is read as plain text, one line per key with its expiry in wall seconds. A restart drops
 * what is held in memory, so that afterwards only the disk can answer.
 */
#include "DownloadTest.h"

#include "engine/graphics/Bitmap.h"
#include "sdk/web/ImageManager.h"
#include "sdk/web/JoinSplittedFile.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using ulmek::Bytes;
using ulmek::ImageManager;

class CacheTest : public DownloadTest {
protected:
    // A planted file is found only under this encoded name. The key need not be an address: the
    // tests also use plain words.
    std::filesystem::path fileOf(const std::string& key) const { return profile / WebManager::encodeFilename(key); }
    // ASSERT_TRUE needs a function that returns void, and it leaves only this helper: a test goes
    // on after a failed write.
    static void write(const std::filesystem::path& path, const std::string& content) {
        ASSERT_TRUE(base::writeFileAtomically(path, content));
    }
};

TEST_F(CacheTest, TheQueryOnlyExtendsTheKeyAndTheLatestRequestSetsTheExpiry) {
    URequest first = request(server.serve("/a", "body"), "", 10);
    first.query = "v=2";
    URequest second = first;
    second.ttl = 100;
    // Both requests are made before settle, so the second joins the transfer of the first. Its
    // life of 100 s replaces the 10 s in the single record they share.
    web().getWebPage(first);
    web().getWebPage(second);
    settle();
    EXPECT_THAT(server.requests(), ElementsAre("/a"));
    EXPECT_EQ(records(), fmt::format("{}?v=2 {}\n", first.url, now() + 100));
    // The file name is the MD5 of the key in hex, followed by the suffix. Changing this would
    // orphan every file already cached.
    EXPECT_EQ(WebManager::encodeFilename("abc"), "900150983cd24fb0d6963f7d28e17f72.uimg");

    stage.clock().advance(99s);
    EXPECT_EQ(download(first).medium, UResponse::MEDIUM_MEMORY);
    // Now equals the expiry, and that already counts as expired for a request: 99 s after the
    // download the record still answers, at 100 s it does not.
    stage.clock().advance(1s);
    server.serve("/a", "newer");
    EXPECT_EQ(download(first).medium, UResponse::MEDIUM_NETWORK);
    EXPECT_EQ(bodyOf(download(first)), "newer");
}

TEST_F(CacheTest, ALifeTooLongToCountDoesNotWrapIntoThePast) {
    // The sum of now and this life does not fit in 32 bits. Wrapped, it would be now - 1, and the
    // record would be expired as soon as it was written.
    const URequest forever = request(server.serve("/a", "body"), "", UINT32_MAX);
    download(forever);
    EXPECT_EQ(download(forever).medium, UResponse::MEDIUM_MEMORY);
}

TEST_F(CacheTest, AStartDropsExpiredFilesAndOnlyTheDamagedLines) {
    for (const char* key : {"before", "expired", "due", "after"})
        write(fileOf(key), key);
    const std::string before = fmt::format("before {}\n", now() + 5);
    // A record due this very second survives the start, while one that is a second older is
    // dropped together with its file.
    const std::string rest = fmt::format("due {}\nafter {}\n", now(), now() + 5);
    // The length is given because the text holds a zero byte, which would otherwise end it. The
    // bad lines are a key without expiry, a word as expiry, a number with a letter after it, an
    // empty line and a number of eleven digits.
    const std::string damage = std::string("half\nword soon\n\0\xff 1x\n\nhuge 99999999999\n", 39);
    write(profile / "webcache.data", before + damage + fmt::format("expired {}\n", now() - 1) + rest);

    // The server knows nothing of these keys, so the bodies can only come from the planted files.
    EXPECT_EQ(bodyOf(download("before")), "before");
    EXPECT_EQ(bodyOf(download("after")), "after");
    EXPECT_EQ(records(), before + rest);
    EXPECT_FALSE(exists(fileOf("expired")));
    EXPECT_TRUE(exists(fileOf("due")));
}

TEST_F(CacheTest, AFileThatIsGoneIsFetchedAgain) {
    const std::string url = server.serve("/a", "body");
    download(url);
    web().deleteFileWithUrl(url);
    EXPECT_EQ(download(url).medium, UResponse::MEDIUM_NETWORK);

    restart();
    // The record outlives the restart but its file does not, so a record alone must not count as a
    // hit.
    std::filesystem::remove(fileOf(url));
    EXPECT_EQ(download(url).medium, UResponse::MEDIUM_NETWORK);
    EXPECT_EQ(web().getCompleteFileName(url), fileOf(url));
}

TEST_F(CacheTest, ABodyThatCannotBeWrittenIsStillDeliveredButNotRecorded) {
    const std::string url = server.serve("/a", "body");
    // A directory in the place of the file makes the write fail. The body must still arrive, with
    // a path that names no file and without leftovers in the temp folder.
    create_directory(fileOf(url));
    const UResponse response = download(url);
    EXPECT_EQ(response.bodyText, "body");
    EXPECT_EQ(response.filePath, base::writablePath());
    EXPECT_EQ(records(), "");
    EXPECT_FALSE(exists(profile / "temp"));
}

TEST_F(CacheTest, PiecesAreJoinedInOrderOrNotAtAll) {
    write(fileOf("one"), "1");
    write(fileOf("two"), "22");
    const auto join = [](const std::vector<std::string>& pieces) {
        std::string result;
        // The callback writes to a local that is returned right afterwards, so it has to run
        // before joinWebPages returns.
        ulmek::JoinSplittedFile::getInstance()->joinWebPages(pieces, "page", [&](bool ok, const std::string& path) {
            result = ok ? base::readFile(path).value() : "failed" + path;
        });
        return result;
    };
    EXPECT_EQ(join({}), "failed");
    EXPECT_EQ(join({"one", "missing"}), "failed");
    EXPECT_FALSE(exists(fileOf("page")));
    // A piece may occur twice: 22, 1 and 22 give 22122. The next join is shorter and must replace
    // that file whole.
    EXPECT_EQ(join({"two", "one", "two"}), "22122");
    EXPECT_EQ(join({"one"}), "1");
}

class ImageCacheTest : public CacheTest {
protected:
    // Saving a small bitmap and reading it back gives bytes that really decode as a picture.
    ImageCacheTest() {
        engine::Image(engine::Bitmap(2, 2)).saveToFile(profile / "picture.png");
        picture = base::readFile(profile / "picture.png").value();
    }

    static ImageManager& images() { return *ImageManager::getInstance(); }
    // Null bytes read as "failed" and the expected bytes as "picture". Anything else is written
    // out, so an empty result leaves just the name and a blank.
    ImageManager::Callback hearImage(const std::string& name) {
        return [this, name](const Bytes* bytes) {
            hear(name)(!bytes ? "failed" : ulmek::asText(*bytes) == picture ? "picture" : ulmek::asText(*bytes));
        };
    }

    std::string picture;
};

TEST_F(ImageCacheTest, CallersShareOneDownloadThatOutlivesARestartUntilItIsDamaged) {
    const std::string url = server.serve("/a.png", picture);
    const auto ask = [&](const char* name) { return images().getImage(url, hearImage(name), 60, "size=2"); };
    ask("first");
    // Cancelling one caller must leave the shared download running for the other two.
    images().cancelRequest(ask("cancelled"));
    ask("second");
    settle();
    restart();
    EXPECT_EQ(ask("restarted"), ImageManager::kServedFromCache);
    EXPECT_THAT(takeHeard(), ElementsAre("first picture", "second picture", "restarted picture"));
    EXPECT_THAT(server.requests(), ElementsAre("/a.png?size=2"));

    restart();
    write(images().getFilePathFromUrl(url + "?size=2"), "no picture");
    // The first caller after the damage hears empty bytes. That must also clear the bad file away,
    // so that the next caller gets the picture.
    ask("damaged");
    ask("again");
    settle();
    EXPECT_THAT(takeHeard(), ElementsAre("damaged ", "again picture"));
}

TEST_F(ImageCacheTest, ARetryFromAFailedDownloadsCallbackIsAnswered) {
    images().getImage(server.url("/late.png"), [&](const Bytes* bytes) {
        hearImage("first")(bytes);
        // The address is served only now, inside the callback of its own failure. The retry must
        // start a new download and not join the one that has just ended.
        images().getImage(server.serve("/late.png", picture), hearImage("retry"));
    });
    settle();
    EXPECT_THAT(heard, ElementsAre("first failed", "retry picture"));
}

TEST_F(ImageCacheTest, NothingIsHeardAfterCancelAllOrInTheBackground) {
    const std::string url = server.serve("/a.png", picture);
    images().getImage(url, hearImage("a"));
    images().getImage(server.serve("/b.png", picture), hearImage("b"), 60, "", true);
    images().cancelAll();
    images().setInBackground(true);
    EXPECT_EQ(images().getImage(url, hearImage("c")), ImageManager::kRefused);
    settle();
    EXPECT_THAT(heard, IsEmpty());
}

} // namespace
} // namespace test
