// The request task: one IQ out, and its reply to a callback on the main thread.
#pragma once

#include "base/PostOnMainThread.h"
#include "protocol/IqTasks.h"
#include "protocol/RecordOwner.h"

#include <tuple>

namespace buzz {

/// All of XmppNotifierTask that doesn't depend on the record.
class NotifierTaskBase : public IqRequestTask {
public:
    /// The compiler's name for the most derived class. Ids begin with it, so a task class must not be nested or moved.
    std::string ClassName() const;

protected:
    /// On the live session, which hears of a time-out and takes it for a lost connection.
    explicit NotifierTaskBase(unsigned& idCounter);

    std::string NextId() { return CountedId(ClassName(), _idCounter); }
    /// Keeps an IQ with the next id, in place of any earlier one.
    XmlElement& MakePacket(std::string_view type, const Jid& to);
    /// The same with an empty query in `ns`, whose writer it returns.
    wire::FieldWriter MakeQuery(std::string_view type, const Jid& to, std::string_view ns);

    /// Another player can only answer what was sent to them.
    bool IsReply(const XmlElement* stanza) const override;
    static bool IsAccepted(const XmlElement* reply);

private:
    unsigned& _idCounter;
};

/// Created, built and started on the network thread; see Request.
template <class Record, class Owner = RecordOwner<Record>>
class XmppNotifierTask : public NotifierTaskBase {
public:
    using Callback = std::function<void(bool ok, Owner record)>;

    /// Runs at most once, on the main thread: not after a time-out, a lost session or a reply that can't be read.
    Callback callback;

    /// `ok` says that the reply's type is "result". Throws wire::BadNumber.
    virtual Owner ExtractFromPacket(bool ok, const XmlElement* iq) = 0;

protected:
    XmppNotifierTask() : NotifierTaskBase(_idsGiven) {}

private:
    void Signal(const XmlElement* reply) final {
        const bool ok = IsAccepted(reply);
        PostOnMainThread::PostToMain(callback, ok, ExtractFromPacket(ok, reply));
    }

    /// One counter for all the requests with this record.
    static inline unsigned _idsGiven = 0;
};

/// A request that owns copies of its builder's arguments, so that it can be made on one thread and sent on another:
///
///     jabber->StartNotifierTask(Request(&MakeBidTask::MakeBid, tableId, bid).Then(onReply));
template <class Task, class Result, class... Parameters>
class Request {
public:
    using Builder = Result (Task::*)(Parameters...);

    explicit Request(Builder builder, std::decay_t<Parameters>... arguments)
        : _builder(builder), _arguments(std::move(arguments)...) {}

    /// On the network thread.
    void Start(typename Task::Callback callback = {}) const {
        auto task = std::make_unique<Task>();
        std::apply([&](const auto&... arguments) { ((*task).*_builder)(arguments...); }, _arguments);
        task->callback = std::move(callback);
        talk_base::Task::Start(std::move(task));
    }

    /// The closure that starts it.
    [[nodiscard]] std::function<void()> Then(typename Task::Callback callback = {}) const {
        return [request = *this, callback = std::move(callback)] { request.Start(callback); };
    }

private:
    Builder _builder;
    std::tuple<std::decay_t<Parameters>...> _arguments;
};

template <class Task, class Result, class... Parameters, class... Arguments>
Request(Result (Task::*)(Parameters...), Arguments&&...) -> Request<Task, Result, Parameters...>;

} // namespace buzz
