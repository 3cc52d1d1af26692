/*
 * Checks in which order a signal calls its receivers, and that they may leave, join or die between
 * emits and even during one.
 */
#include "xmpp/Signal.h"

#include <gtest/gtest.h>

namespace {

struct Receiver : sigslot::has_slots<> {
    Receiver(std::string& log, char name) : log(log), name(name) {}
    void hear(int) { log += name; }

    std::string& log;
    char name;
};

TEST(Signal, CallsInConnectionOrderUntilAReceiverLeavesOrDies) {
    std::string log;
    sigslot::signal<int> signal;
    Receiver a(log, 'a'), c(log, 'c');
    auto b = std::make_unique<Receiver>(log, 'b');
    // Not the order of declaration, so that "cba" can only come from the order of connecting.
    for (Receiver* receiver : {&c, b.get(), &a})
        signal.connect(receiver, &Receiver::hear);

    signal(0);
    b.reset();
    signal(0);
    signal.disconnect(&c);
    signal(0);
    EXPECT_EQ(log, "cba"
                   "ca"
                   "a");
}

TEST(Signal, ASlotMayChangeEverythingDuringTheEmit) {
    std::string log;
    auto signal = std::make_unique<sigslot::signal<int>>();
    auto dying = std::make_unique<Receiver>(log, 'd');
    Receiver leaving(log, 'l'), staying(log, 's'), joining(log, 'j');
    // Connected first, so its changes hit receivers whose turn is still to come. Round 0 drops two
    // and logs "s", as the newcomer is heard only from round 1 on. Round 2 destroys the signal in
    // mid-emit, and nobody else is called.
    signal->connect([&](int round) {
        if (round == 2)
            return signal.reset();
        dying.reset();
        signal->disconnect(&leaving);
        signal->connect(&joining, &Receiver::hear);
    });
    for (Receiver* receiver : {dying.get(), &leaving, &staying})
        signal->connect(receiver, &Receiver::hear);

    for (const int round : {0, 1, 2})
        (*signal)(round);
    EXPECT_EQ(log, "s"
                   "sj");
}

} // namespace
