// What building the element tree adds to bare expat, on a move push of 600 bytes. Goal: at most 1.8 times.
#include "xmpp/XmlStreamParser.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <ctime>

namespace {

// Left open, so that each push is a child of the same root and one parser can take thousands.
constexpr std::string_view kHeader =
    "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams'>";
// One complete stanza, so that each feed of it starts and ends between children of the root.
constexpr std::string_view kPush =
    "<iq type='set' id='push-2048100731' from='table-1042@game.vexlo.test' "
    "to='0cc175b9c0f1b6a831c399e269772661@guest.vexlo.test/android'><query xmlns='zirn:iq:moverecv'>"
    "<gameid>104217</gameid><player>92eb5ffee6ae2fec3ad71c777531578f@guest.vexlo.test</player>"
    "<step><card>17</card><house><card>4</card><card>31</card></house><tohouse><card>22</card><card>9</card>"
    "<houseval>9</houseval><housestate>cemented</housestate></tohouse></step>"
    "<step><card>43</card><house><card>5</card></house></step><earnedpoints>12</earnedpoints><count>7</count>"
    "<earned/><hash>4a8a08f09d37b73795649038408b5f33</hash></query></iq>";

/// With empty handlers. Unless asked, it doesn't even resolve namespaces, which is the harder yardstick.
class BareExpat {
public:
    // With `namespaces`, expat resolves prefixes and joins the URI and the local name with a
    // space. Without, names pass as written and `xmlns` is an ordinary attribute.
    explicit BareExpat(bool namespaces)
        : _expat(namespaces ? XML_ParserCreateNS("UTF-8", ' ') : XML_ParserCreate("UTF-8"), &XML_ParserFree) {
        XML_SetElementHandler(
            _expat.get(), [](void*, const char*, const char**) {}, [](void*, const char*) {});
        XML_SetCharacterDataHandler(_expat.get(), [](void*, const char*, int) {});
    }

    // Shares its name with the tree parser's method, so that one template can time both. XML_FALSE
    // keeps the document open for the next push.
    XML_Status feed(std::string_view bytes) {
        return XML_Parse(_expat.get(), bytes.data(), static_cast<int>(bytes.size()), XML_FALSE);
    }

private:
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> _expat;
};

// Averages 500 pushes, because one may be too short for `std::clock` to resolve. What `feed`
// returns is a temporary, gone before the next push, so trees don't pile up.
template <class Parser>
double cpuSecondsPerPush(Parser& parser) {
    constexpr int kPushes = 500;
    const std::clock_t start = std::clock();
    for (int i = 0; i < kPushes; ++i)
        benchmark::DoNotOptimize(parser.feed(kPush));
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kPushes;
}

/// The two take turns, so that a busy machine slows both alike. The tree's time includes freeing it.
void BytesToTree(benchmark::State& state) {
    BareExpat bare(state.range(0) != 0);
    buzz::XmlStreamParser parser;
    // The header has to come before the first push, and outside the timing.
    bare.feed(kHeader);
    parser.feed(kHeader);
    // One untimed push through each parser proves that the sample is accepted and gives exactly
    // one stanza. The timed loop doesn't look at the results, and a failing parser could pass for
    // a fast one.
    if (bare.feed(kPush) != XML_STATUS_OK || parser.feed(kPush).stanzas.size() != 1)
        return state.SkipWithError("The sample doesn't parse");

    double bareSeconds = 0;
    double treeSeconds = 0;
    for (auto _ : state) {
        bareSeconds += cpuSecondsPerPush(bare);
        treeSeconds += cpuSecondsPerPush(parser);
    }
    state.counters["bytes"] = kPush.size();
    // Seconds for one push: the sum over iterations, which the counter's flag divides by their
    // number.
    state.counters["expat"] = {bareSeconds, benchmark::Counter::kAvgIterations};
    state.counters["tree"] = {treeSeconds, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = treeSeconds / bareSeconds;
}
// The argument becomes `namespaces`, so there are two rows, and only the ratio's yardstick
// differs: 0 compares the tree with expat that leaves prefixes alone, 1 with expat that resolves
// them.
BENCHMARK(BytesToTree)->ArgName("expat_namespaces")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
