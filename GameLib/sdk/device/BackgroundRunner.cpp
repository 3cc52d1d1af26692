#include "sdk/device/BackgroundRunner.h"

#include "base/MainQueue.h"

namespace ulmek {
namespace {

constexpr std::chrono::milliseconds kPumpInterval{100};

} // namespace

BackgroundRunner* BackgroundRunner::getInstance() {
    static BackgroundRunner instance;
    return &instance;
}

BackgroundRunner::~BackgroundRunner() {
    Stop();
}

void BackgroundRunner::Stop() {
    if (!_pump)
        return;
    _pump->Clear(this);
    _pump->Stop();
    _pump.reset();
}

void BackgroundRunner::OnMessage(talk_base::Message*) {
    FlushAllEvents();
    if (_pump)
        _pump->PostDelayed(kPumpInterval, this);
}

void BackgroundRunner::FlushAllEvents() {
    base::MainQueue::drain();
}

} // namespace ulmek
