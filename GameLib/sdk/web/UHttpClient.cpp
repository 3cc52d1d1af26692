#include "sdk/web/UHttpClient.h"

#include "log/Log.h"
#include "sdk/web/HttpThread.h"
#include "sdk/web/UCurlDownloader.h"

#include <algorithm>

namespace ulmek {
namespace {

constexpr char kLogTag[] = "UHttpClient";

[[gnu::format(printf, 1, 2)]] void trace(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Log::getInstance()->WriteLog(Log::LOG_DEBUG, kLogTag, format, arguments);
    va_end(arguments);
}

} // namespace

UHttpClient::~UHttpClient() {
    if (!_thread)
        return;
    {
        const std::lock_guard lock(_mutex);
        trace(" clearing queue");
        _queue.clear();
        if (_running)
            _running->cancelDownload();
    }
    _thread->Stop();
}

void UHttpClient::initNetworkThread() {
    if (_thread)
        return;
    _thread = std::make_unique<talk_base::Thread>();
    _thread->Start();
}

void UHttpClient::send(URequest request) {
    queueDownload(std::move(request), Place::Back,
                  {"send Request Adding to queue for downloading url %s", "send Request Alredy in queue"});
}

void UHttpClient::sendImmediate(URequest request) {
    queueDownload(
        std::move(request), Place::Front,
        {"sendImmediate Request Adding to queue for downloading url %s", "sendImmediate Request Alredy in queue"});
}

void UHttpClient::upload(URequest request) {
    enqueue({Kind::Upload, std::move(request)}, Place::Back);
}

void UHttpClient::queueDownload(URequest request, Place place, const QueueWording& wording) {
    const std::string key = request.getHashedUrl();
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, wording.adding, key.c_str());
    if (const std::lock_guard lock(_mutex); urlCurlMap.contains(key))
        Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, std::string(wording.running));
    enqueue({Kind::Download, std::move(request)}, place);
}

void UHttpClient::enqueue(Job job, Place place) {
    initNetworkThread();
    {
        const std::lock_guard lock(_mutex);
        _queue.insert(place == Place::Front ? _queue.begin() : _queue.end(), std::move(job));
    }
    _thread->Post(this);
}

void UHttpClient::OnMessage(talk_base::Message* /*message*/) {
    std::unique_lock lock(_mutex);
    if (_queue.empty())
        return; // Its request was cancelled.
    const Kind kind = _queue.front().kind;
    const Transfer transfer = beginTransfer(std::move(_queue.front()));
    _queue.pop_front();

    if (transfer) {
        _running = transfer;
        lock.unlock();
        if (kind == Kind::Upload)
            transfer->uploadData();
        else
            transfer->downloadRequest();
        lock.lock();
        _running = nullptr;
    }
    _changed.notify_all();
}

UHttpClient::Transfer UHttpClient::beginTransfer(Job job) {
    if (job.kind == Kind::Upload) {
        // An upload isn't listed under its key, where it would be mistaken for a download.
        trace("Upload request recived is it ok");
        return std::make_shared<UCurlDownloader>(std::move(job.request));
    }

    const std::string key = job.request.getHashedUrl();
    if (urlCurlMap.contains(key)) {
        trace("Request Alredy in queue for url %s Ideally should not happen", key.c_str());
        return nullptr;
    }
    return urlCurlMap[key] = std::make_shared<UCurlDownloader>(std::move(job.request));
}

void UHttpClient::cancelRequest(const std::string& key) {
    const std::lock_guard lock(_mutex);
    if (auto started = urlCurlMap.extract(key)) {
        started.mapped()->cancelDownload();
        trace("removed from urlCurlMap and added to urlCurlToBeRemovedMap for deleting url %s class Id for curl "
              "downloader is %s",
              key.c_str(), started.mapped()->classId.c_str());
        urlCurlToBeRemovedMap.insert(std::move(started));
        return;
    }

    trace("not found in urlCurlMap checking in request queue for url %s", key.c_str());
    const auto queued = std::find_if(_queue.rbegin(), _queue.rend(), [&key](const Job& job) {
        return job.kind == Kind::Download && job.request.getHashedUrl() == key;
    });
    if (queued != _queue.rend()) {
        trace("found in request queue for url %s removing", key.c_str());
        _queue.erase(std::next(queued).base());
    }
}

void UHttpClient::downloadCallbackCleanUp(const std::string& key) {
    const std::lock_guard lock(_mutex);
    // Transfers end in the order in which they started, so a cancelled one ends before its successor.
    if (const auto [cancelled, end] = urlCurlToBeRemovedMap.equal_range(key); cancelled != end) {
        trace("removed from urlCurlToBeRemovedMap for url %s deleting curlDownloader with id = %s", key.c_str(),
              cancelled->second->classId.c_str());
        urlCurlToBeRemovedMap.erase(cancelled);
    } else if (const auto finished = urlCurlMap.extract(key)) {
        trace("removed from urlCurlMap for url %s deleting curlDownloader with id = %s", key.c_str(),
              finished.mapped()->classId.c_str());
    } else {
        trace("Nothing Remopved from cleanup");
    }
}

bool UHttpClient::isIdle() const {
    const std::lock_guard lock(_mutex);
    return _queue.empty() && !_running;
}

void UHttpClient::waitUntilIdle() const {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _queue.empty() && !_running; });
}

void stopHttpThread() {
    UHttpClient::destroyInstance();
}

bool areTransfersIdle() {
    return UHttpClient::getInstance()->isIdle();
}

void waitUntilTransfersIdle() {
    UHttpClient::getInstance()->waitUntilIdle();
}

} // namespace ulmek
