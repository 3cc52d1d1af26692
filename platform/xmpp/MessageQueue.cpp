#include "xmpp/MessageQueue.h"

#include "xmpp/PhysicalSocketServer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace talk_base {
namespace {

using base::Clock;

struct Registry {
    std::mutex mutex;
    std::vector<std::weak_ptr<MessageQueue>> queues;
};

Registry& registry() {
    static auto* instance = new Registry; // Never destroyed: a static handler may die after the other statics.
    return *instance;
}

int pollTimeout(MessageQueue::Instant until) {
    const auto now = Clock::monotonic();
    if (until <= now)
        return 0;
    if (until == MessageQueue::kNever || Clock::isManual())
        return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - now).count();
    return static_cast<int>(std::min<std::int64_t>(left, std::numeric_limits<int>::max()));
}

} // namespace

MessageHandler::~MessageHandler() {
    for (const auto& queue : MessageQueue::all())
        queue->clear(this, std::nullopt);
}

std::shared_ptr<MessageQueue> MessageQueue::create(PhysicalSocketServer& socketServer) {
    auto queue = std::make_shared<MessageQueue>(socketServer);
    const std::lock_guard lock(registry().mutex);
    std::erase_if(registry().queues, [](const auto& entry) { return entry.expired(); });
    registry().queues.push_back(queue);
    return queue;
}

std::vector<std::shared_ptr<MessageQueue>> MessageQueue::all() {
    std::vector<std::shared_ptr<MessageQueue>> live;
    const std::lock_guard lock(registry().mutex);
    for (const auto& entry : registry().queues) {
        if (auto queue = entry.lock())
            live.push_back(std::move(queue));
    }
    return live;
}

void MessageQueue::post(Message message, std::chrono::milliseconds delay) {
    const std::lock_guard lock(_mutex);
    if (_stopped)
        return;
    _posted.emplace(Clock::monotonic() + delay, std::move(message));
    wake();
}

std::future<void> MessageQueue::send(Message& message) {
    const std::lock_guard lock(_mutex);
    if (_loops == 0)
        return {};
    _sent.push_back({std::move(message), std::promise<void>()});
    wake();
    return _sent.back().handled->get_future();
}

void MessageQueue::clear(const MessageHandler* handler, std::optional<std::uint32_t> id) {
    std::multimap<Instant, Message> removed;
    const std::lock_guard lock(_mutex);
    for (auto next = _posted.begin(); next != _posted.end();) {
        const auto entry = next++;
        if (entry->second.handler == handler && (!id || entry->second.id == *id))
            removed.insert(_posted.extract(entry));
    }
}

void MessageQueue::stop() {
    std::multimap<Instant, Message> dropped;
    const std::lock_guard lock(_mutex);
    _stopped = true;
    dropped.swap(_posted);
    wake();
}

bool MessageQueue::isStopped() const {
    const std::lock_guard lock(_mutex);
    return _stopped;
}

bool MessageQueue::settle() {
    std::unique_lock lock(_mutex);
    // Whatever is due or ready has already woken the loop, which notifies when it lies down again.
    _rested.wait(lock, [this] {
        return _loops == 0 || (_asleepUntil && nextDue() > Clock::monotonic() && !_socketServer.isAnyReady());
    });
    return std::exchange(_worked, false);
}

void MessageQueue::enterLoop() {
    const std::lock_guard lock(_mutex);
    ++_loops;
}

std::deque<MessageQueue::Item> MessageQueue::leaveLoop() {
    const std::lock_guard lock(_mutex);
    --_loops;
    _rested.notify_all();
    return std::exchange(_sent, {});
}

std::size_t MessageQueue::size() const {
    const std::lock_guard lock(_mutex);
    return _sent.size() + _posted.size();
}

std::optional<MessageQueue::Item> MessageQueue::takeDue() {
    const std::lock_guard lock(_mutex);
    if (nextDue() > Clock::monotonic())
        return std::nullopt;
    _worked = true;
    if (_sent.empty())
        return Item{std::move(_posted.extract(_posted.begin()).mapped()), std::nullopt};
    Item item = std::move(_sent.front());
    _sent.pop_front();
    return item;
}

bool MessageQueue::wait(Instant limit) {
    _socketServer.prepareWait();
    std::unique_lock lock(_mutex);
    const Instant until = std::min(limit, nextDue());
    const int timeout = _stopped ? 0 : pollTimeout(until);
    if (timeout != 0) {
        _asleepUntil = until;
        _rested.notify_all();
    }
    lock.unlock();

    const bool ready = _socketServer.wait(timeout);

    lock.lock();
    _asleepUntil.reset();
    _worked = _worked || ready;
    return ready;
}

MessageQueue::Instant MessageQueue::nextDue() const {
    if (!_sent.empty())
        return Instant::min();
    return _posted.empty() ? kNever : _posted.begin()->first;
}

void MessageQueue::wake() {
    if (_asleepUntil)
        _socketServer.wake();
}

void MessageQueue::onClockJump() {
    const std::lock_guard lock(_mutex);
    // Most steps of a manual clock bring nothing due, and then the sleeper is left alone.
    if (_asleepUntil && (!Clock::isManual() || *_asleepUntil <= Clock::monotonic()))
        wake();
}

} // namespace talk_base
