#include "BridgeTest.h"

#include "sdk/storage/CredentialStore.h"

namespace test {
namespace {

using ulmek::CredentialStore;
namespace fs = std::filesystem;

class CredentialStoreTest : public BridgeTest {
protected:
    /// Makes the store forget all that it has in memory.
    void relaunch() {
        const TempDir elsewhere;
        base::setWritablePath(elsewhere.path());
        ASSERT_EQ(store.getStringForKey("pass"), "");
        base::setWritablePath(profile.path());
    }

    static void edit(const fs::path& path, const std::function<void(std::string&)>& change) {
        std::string content = base::readFile(path).value();
        change(content);
        ASSERT_TRUE(base::writeFileAtomically(path, content));
    }

    CredentialStore& store = *CredentialStore::getInstance();
    const fs::path box = profile / CredentialStore::kFileName;
    const fs::path key = profile / CredentialStore::kKeyFileName;
};

TEST_F(CredentialStoreTest, SecretsOutliveTheProcessButCannotBeFoundInItsFiles) {
    const std::string awkward("3:a\0\n\xFF:", 7);
    EXPECT_TRUE(store.setStringForKey("pass", "open-sesame"));
    EXPECT_TRUE(store.setStringForKey(awkward, awkward));
    EXPECT_TRUE(store.setStringForKey("empty", ""));
    EXPECT_TRUE(store.setStringForKey("gone", "soon"));
    EXPECT_TRUE(store.deleteValueForKey("gone"));

    relaunch();
    EXPECT_EQ(store.getStringForKey("pass"), "open-sesame");
    EXPECT_EQ(store.getStringForKey(awkward), awkward);
    EXPECT_EQ(store.getStringForKey("gone"), "");
    for (const fs::directory_entry& file : fs::directory_iterator(profile.path())) {
        EXPECT_THAT(base::readFile(file).value(), Not(HasSubstr("sesame")));
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(CredentialStoreTest, TheSameContentIsNeverSealedTheSameWayTwice) {
    store.setStringForKey("pass", "one");
    const auto first = base::readFile(box);
    store.setStringForKey("pass", "two");
    store.setStringForKey("pass", "one");
    EXPECT_NE(base::readFile(box), first);
}

TEST_F(CredentialStoreTest, ADamagedStoreReadsAsEmptyLogsOneLineAndWorksAgain) {
    const std::map<std::string, std::function<void()>> damages = {
        {"flipped bit", [&] { edit(box, [](std::string& bytes) { bytes[bytes.size() / 2] ^= 1; }); }},
        {"cut short", [&] { edit(box, [](std::string& bytes) { bytes.resize(5); }); }},
        {"other key", [&] { edit(key, [](std::string& bytes) { bytes[0] ^= 1; }); }},
        {"short key", [&] { edit(key, [](std::string& bytes) { bytes.pop_back(); }); }},
        {"no key", [&] { fs::remove(key); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        store.setStringForKey("pass", "open-sesame");
        damage();
        relaunch();
        EXPECT_EQ(platformLogOf([&] { EXPECT_EQ(store.getStringForKey("pass") + store.getStringForKey("user"), ""); }),
                  "E/CredentialStore: The stored credentials are damaged; starting without them\n");

        store.setStringForKey("pass", "anew");
        relaunch();
        EXPECT_EQ(store.getStringForKey("pass"), "anew");
    }
}

TEST_F(CredentialStoreTest, AFailedWriteIsReportedAndMadeUpLater) {
    fs::create_directory(box);
    EXPECT_FALSE(store.setStringForKey("pass", "open-sesame"));
    EXPECT_EQ(store.getStringForKey("pass"), "open-sesame");
    EXPECT_THAT(logFile(), testing::AllOf(HasSubstr("can't be saved"), Not(HasSubstr("sesame"))));

    fs::remove(box);
    EXPECT_TRUE(store.setStringForKey("pass", "open-sesame"));
    relaunch();
    EXPECT_EQ(store.getStringForKey("pass"), "open-sesame");
}

} // namespace
} // namespace test
