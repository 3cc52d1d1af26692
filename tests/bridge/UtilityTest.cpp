#include "sdk/util/Md5.h"
#include "sdk/util/Sha1.h"
#include "sdk/util/UTimer.h"

#include <gmock/gmock.h>

namespace {

using namespace ulmek;

int feed(SHA1Context& context, std::string_view text) {
    return SHA1Input(&context, reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned>(text.size()));
}

TEST(DigestTest, Md5MatchesRfc1321) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    MD5 running;
    for (const auto& [text, digest] : vectors) {
        EXPECT_EQ(md5(text), digest);
        running.init();
        for (const char character : text)
            running.update(&character, 1);
        EXPECT_EQ(running.hexdigest(), "");
        EXPECT_EQ(running.finalize().finalize().hexdigest(), digest);
    }
}

TEST(DigestTest, Sha1MatchesRfc3174) {
    const std::tuple<std::string, int, std::string> vectors[] = {
        {"abc", 1, "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", 1, "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {"a", 1'000'000, "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        {"01234567", 80, "dea356a2cddd90c7a7ecedc5ebb563934f460452"},
    };
    SHA1Context context;
    for (const auto& [text, repeats, digest] : vectors) {
        SHA1Reset(&context);
        for (int count = 0; count < repeats; ++count)
            feed(context, text);
        std::string result = "sha:";
        EXPECT_EQ(SHA1Result(&context, result), 0);
        EXPECT_EQ(SHA1Result(&context, result), 0);
        EXPECT_EQ(result, "sha:" + digest + digest);

        EXPECT_EQ(feed(context, "late"), 3);
        EXPECT_EQ(SHA1Result(&context, result), 3);
    }
}

TEST(UTimerTest, CountsOnlyWhileItRuns) {
    static std::clock_t seconds = 5;
    UTimer timer([] { return seconds * CLOCKS_PER_SEC; });
    EXPECT_EQ(timer.getTimeElapsed(), 0u);
    timer.start();
    seconds += 2;
    timer.pause();
    seconds += 100;
    timer.pause();
    EXPECT_EQ(timer.getTimeElapsed(), 2000u);
    timer.resume();
    timer.start();
    seconds += 1;
    EXPECT_EQ(timer.getTimeElapsed(), 3000u);
    timer.stop();
    timer.reset();
    seconds += 1;
    EXPECT_EQ(timer.getTimeElapsed(), 0u);
}

} // namespace
