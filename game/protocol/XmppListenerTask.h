// The push listener: every IQ of one namespace to a callback on the main thread.
#pragma once

#include "base/PostOnMainThread.h"
#include "protocol/IqTasks.h"
#include "protocol/RecordOwner.h"

namespace buzz {

/// All of XmppListenerTask that doesn't depend on the record.
class ListenerTaskBase : public IqPushTask {
protected:
    /// On the live session.
    explicit ListenerTaskBase(const QName& watched);

    /// Nothing from another player is.
    bool IsPush(const XmlElement* stanza) const override;
};

/// Created and started on the network thread, once for each login; see Listen.
template <class Record>
class XmppListenerTask : public ListenerTaskBase {
public:
    using Callback = std::function<void(RecordOwner<Record> record)>;

    /// Runs on the main thread for each push that can be read.
    Callback callback;

    /// Throws wire::BadNumber.
    virtual RecordOwner<Record> ExtractFromPacket(const XmlElement* iq) = 0;

protected:
    explicit XmppListenerTask(const QName& watched) : ListenerTaskBase(watched) {}

private:
    void Signal(const XmlElement* push) final { PostOnMainThread::PostToMain(callback, ExtractFromPacket(push)); }
};

/// Starts a listener on the live session. On the network thread.
template <class Listener>
void Listen(typename Listener::Callback callback) {
    auto listener = std::make_unique<Listener>();
    listener->callback = std::move(callback);
    talk_base::Task::Start(std::move(listener));
}

} // namespace buzz
