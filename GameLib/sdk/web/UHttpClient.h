// The queue of web transfers, and the thread that runs them one at a time.
#pragma once

#include "sdk/Singleton.h"
#include "sdk/web/URequest.h"
#include "xmpp/Thread.h"

#include <condition_variable>
#include <deque>

namespace ulmek {

class UCurlDownloader;

/// Call it on the main thread. A transfer has no time-out.
class UHttpClient : public talk_base::MessageHandler, public Singleton<UHttpClient> {
public:
    static void destroyInstance() { resetInstance(); }

    /// Aborts the running transfer and drops those that wait.
    ~UHttpClient() override;

    /// Until downloadCallbackCleanUp() for its key, another download of that key is dropped.
    void send(URequest request);
    /// Overtakes the transfers that wait, but not the one that runs.
    void sendImmediate(URequest request);
    void upload(URequest request);

    /// Aborts the key's running download, which still reports; or else drops the one queued last.
    void cancelRequest(const std::string& key);
    /// Forgets the key's oldest download. Call it once for each result.
    void downloadCallbackCleanUp(const std::string& key);

    bool isIdle() const;
    void waitUntilIdle() const;

    void OnMessage(talk_base::Message* message) override;

private:
    using Transfer = std::shared_ptr<UCurlDownloader>;

    enum class Kind { Download, Upload };
    enum class Place { Front, Back };

    /// The kind travels with the request, since a message may find another request at the front than its own.
    struct Job {
        Kind kind;
        URequest request;
    };

    void initNetworkThread();
    /// What the log says as a download joins the queue: a format that takes the key, and a plain text.
    struct QueueWording {
        const char* adding;
        const char* running;
    };

    void queueDownload(URequest request, Place place, const QueueWording& wording);
    void enqueue(Job job, Place place);
    /// Null when the job must not run. Needs the lock.
    Transfer beginTransfer(Job job);

    std::unique_ptr<talk_base::Thread> _thread;

    /// Guards all below. Never held while a transfer runs.
    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::deque<Job> _queue;
    Transfer _running;
    /// The downloads that were started and not yet cleaned up.
    std::map<std::string, Transfer> urlCurlMap;
    /// The cancelled ones among them, oldest first within a key.
    std::multimap<std::string, Transfer> urlCurlToBeRemovedMap;
};

} // namespace ulmek
