#include "Run.h"

#include "base/Text.h"

#include <gtest/gtest.h>

namespace soak {
namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

void print(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

} // namespace

float Dice::between(float low, float high) {
    constexpr int kSteps = 10'000;
    return low + (high - low) * static_cast<float>(below(kSteps)) / kSteps;
}

std::uint64_t announceSeed() {
    const int seed = base::leadingNumber<int>(environment("VEXLO_SEED")).value_or(1);
    const testing::TestInfo* run = testing::UnitTest::GetInstance()->current_test_info();
    // All that a run sees is settled step by step, but for two things that follow the threads' pace. The server
    // writes each step's answers at once, but the encryption sends more than 16 KB in pieces, and where the client's
    // reads cut them decides what it does between two stanzas. And the order of answers that two client threads hand
    // to the main thread within one frame.
    print(fmt::format("Replay with: VEXLO_SEED={} VEXLO_SOAK={} VEXLO_TRACE=1 soak_tests --gtest_filter={}.{} "
                      "(same build; not pinned: where the client's reads cut an answer of more than 16 KB, and the "
                      "order of two threads' answers within one frame)",
                      seed, environment("VEXLO_SOAK"), run->test_suite_name(), run->name()));
    return seed;
}

int runLength(int shortForm, int longForm) {
    return environment("VEXLO_SOAK") == "long" ? longForm : shortForm;
}

void trace(std::string_view step) {
    if (!environment("VEXLO_TRACE").empty())
        print(step);
}

test::GameOptions optionsFor(std::uint64_t seed) {
    // The shapes of two phones and a tablet, in few pixels: painting is slow under the sanitizers.
    const engine::Size screens[] = {{160, 240}, {180, 390}, {192, 256}};
    return {.frameSize = screens[seed % std::size(screens)], .seed = seed, .tutorialDone = seed % 4 < 2};
}

bool startsSocially(std::uint64_t seed) {
    return seed % 2 == 0;
}

void report(std::string_view title, const Tally& tally) {
    std::string line = fmt::format("{}:", title);
    for (const auto& [name, count] : tally)
        line += fmt::format(" {}={}", name, count);
    print(line);
}

} // namespace soak
