// What a four-player snapshot costs from bytes to TableInfo, against bare expat. The goal is at most 2.5 times.
#include "protocol/table/SnapshotTask.h"
#include "xmpp/XmlStreamParser.h"

#include <benchmark/benchmark.h>
#include <expat.h>
#include <fmt/format.h>

#include <ctime>

namespace {

// The opening tag is never closed. Each snapshot is then a child of a root that stays open, and
// one parser can read any number of them in turn. Without it, the second snapshot would be a
// second root element, which expat refuses.
constexpr std::string_view kHeader =
    "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams'>";

// Numbers run from `first` to `first + count - 1`: `cards(30, 2)` gives 30 and 31. A count of zero
// gives an empty string.
std::string cards(int first, int count) {
    std::string xml;
    for (int card = first; card < first + count; ++card)
        xml += fmt::format("<card>{}</card>", card);
    return xml;
}

// Only seat 1 lists its cards, 1 to 8. The others send an empty `handcards` with the same count of
// 8.
std::string seat(int index) {
    return fmt::format("<seat index='{0}'><player>8f3a61c09d2e47b{0}@guest.vexlo.test</player><cardcount>8</cardcount>"
                       "<name>Player {0}</name><image_url>https://www.vexlo.test/pictures/{0}.png</image_url>"
                       "<vcard/><level>3</level><xplevel>12</xplevel><money>1250000</money><buyin>5000</buyin>"
                       "<handcards>{1}</handcards><movecount>4</movecount></seat>",
                       index, index == 1 ? cards(1, 8) : "");
}

// Partners sit two seats apart: team 1 has seats 1 and 3, team 2 has seats 2 and 4. The earned
// cards are 10 to 15 and 20 to 25, so they repeat none from the hand or the floor.
std::string team(int index) {
    return fmt::format("<team index='{0}'><teamname>Team {0}</teamname><totalpoints>150</totalpoints>"
                       "<totalzirn>1</totalzirn><round><no>1</no><points>150</points><zirncount>1</zirncount></round>"
                       "<earnedpoints>14</earnedpoints><earned>{1}</earned>{2}{3}</team>",
                       index, cards(10 * index, 6), seat(index), seat(index + 2));
}

/// The middle of a second round.
std::string snapshot() {
    std::string floor;
    // House 0 holds cards 30 and 31 with value 9, and house 3 holds 36 and 37 with value 12.
    for (int house = 0; house < 4; ++house)
        floor += fmt::format("<house>{}<houseval>{}</houseval><housestate>Breakable</housestate></house>",
                             cards(30 + 2 * house, 2), 9 + house);
    return "<iq type='set' id='push1042' from='table17@game.vexlo.test'><query xmlns='zirn:iq:sync'><type>baazi</type>"
           "<tabletype>public</tabletype><maxplayers>4</maxplayers><potmoney>20000</potmoney><cpp>50</cpp>"
           "<bootvalue>5000</bootvalue><tablestate>turn</tablestate><timeout>30000</timeout>"
           "<current_timeout>12000</current_timeout><reconnecttimeout>60000</reconnecttimeout><index>2</index>"
           "<tablelevel>1</tablelevel><dealer>1</dealer><dealerid>8f3a61c09d2e47b1@guest.vexlo.test</dealerid>"
           "<bidderid>8f3a61c09d2e47b2@guest.vexlo.test</bidderid><bid>11</bid><isactive>true</isactive>" +
           team(1) + team(2) + "<floor>" + floor + "</floor></query></iq>";
}

/// An open stream, with namespaces on and empty handlers.
class BareExpat {
public:
    BareExpat() {
        // The handlers do nothing, but setting them makes expat's figure include a call for each
        // tag and each run of text.
        XML_SetElementHandler(
            _parser.get(), [](void*, const char*, const char**) {}, [](void*, const char*) {});
        XML_SetCharacterDataHandler(_parser.get(), [](void*, const char*, int) {});
        // Read here, the header stays out of the timed reads.
        read(kHeader);
    }

    void read(std::string_view bytes) {
        // XML_FALSE tells expat that more bytes will follow, so the same parser can take the next
        // snapshot. A refused read would return early and spoil the ratio, hence the abort.
        if (XML_Parse(_parser.get(), bytes.data(), static_cast<int>(bytes.size()), XML_FALSE) != XML_STATUS_OK)
            std::abort();
    }

private:
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> _parser{XML_ParserCreateNS(nullptr, ' '),
                                                                         XML_ParserFree};
};

class Client {
public:
    Client() { _parser.feed(kHeader); }

    void read(std::string_view bytes) {
        const buzz::XmlStreamParser::Batch batch = _parser.feed(bytes);
        // The stanza lives in `batch`, which must outlast the extraction. Counting the teams makes
        // sure that a whole snapshot was extracted: `at(0)` throws if the bytes gave no stanza.
        if (_listener.ExtractFromPacket(&batch.stanzas.at(0))->teams.size() != 2)
            std::abort();
    }

private:
    buzz::XmlStreamParser _parser;
    VexloJabber::TableInfoListenerTask _listener;
};

// Averages 200 reads, because one may be too short for the resolution of `std::clock`. That clock
// counts the processor time of the whole process, not time spent waiting. If the 200 reads take
// 0.01 s together, the result is 50 microseconds.
template <class Reader>
double cpuMicrosEach(Reader& reader, std::string_view bytes) {
    constexpr int kRepeats = 200;
    const std::clock_t start = std::clock();
    for (int i = 0; i < kRepeats; ++i)
        reader.read(bytes);
    return 1e6 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kRepeats;
}

/// The two take turns, so that a busy machine slows both alike.
void SnapshotAgainstBareExpat(benchmark::State& state) {
    const std::string bytes = snapshot();
    // Both readers live through all iterations, so creating the parsers isn't timed.
    BareExpat expat;
    Client client;
    double expatMicros = 0;
    double clientMicros = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        expatMicros += cpuMicrosEach(expat, bytes);
        clientMicros += cpuMicrosEach(client, bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["expat_us"] = {expatMicros, benchmark::Counter::kAvgIterations};
    state.counters["client_us"] = {clientMicros, benchmark::Counter::kAvgIterations};
    // Both sums cover the same number of reads, so the iterations cancel out. The benchmark's own
    // time is for 400 reads, 200 by each reader.
    state.counters["ratio"] = clientMicros / expatMicros;
}
BENCHMARK(SnapshotAgainstBareExpat);

} // namespace
