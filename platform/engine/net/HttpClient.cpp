/*
 * Runs HTTP requests on one background thread with libcurl's multi interface and hands each answer
 * to the main thread. A caller's send() builds a Transfer, and Worker::add() queues it and wakes
 * the thread, which moves it from _waiting to _running, drives it and finishes it. _mutex guards
 * the queue and the stopping flag, while _running belongs to the thread until stop() has joined
 * it. Stopping drops unfinished requests without calling their callbacks.
 */
#include "engine/net/HttpClient.h"

#include "base/MainQueue.h"
#include "base/Settings.h"
#include "engine/net/Url.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr long kMostRedirects = 10;
// 32 * 1,048,576 = 33,554,432 bytes.
constexpr std::size_t kLargestBody = 32 << 20;
/// The wait also ends when a socket, a time-out or a new request needs the thread.
constexpr int kLongestWaitMillis = 60'000;

/// One request, with the libcurl objects that serve it.
class Transfer {
public:
    Transfer(HttpRequest request, HttpClient::Callback callback)
        : _request(std::move(request)), _callback(std::move(callback)) {
        CURL* easy = handle();
        applyCurlPolicy(easy);
        curl_easy_setopt(easy, CURLOPT_URL, _request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, static_cast<long>(_request.followsRedirects));
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(_request.connectTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(_request.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L); // Cancelling must not wait for a slow name server.
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        // libcurl keeps this pointer, so a Transfer must stay at one address; it is passed around
        // by unique_ptr for that reason.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        for (const std::string& header : _request.headers)
            _headers.reset(curl_slist_append(_headers.release(), header.c_str()));
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _headers.get());
        if (_request.method == HttpRequest::Method::Post) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
            // libcurl doesn't copy the body, so it points into _request, which lives as long as
            // the handle. The explicit size lets the body contain zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, _request.body.data());
        }
    }

    CURL* handle() const { return _easy.get(); }

    /// Hands the answer, and the callback with it, to the main thread.
    void finish(CURLcode result) {
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &_response.status);
        // Integer division groups the codes: 204 / 100 is 2 and succeeds, while 304 / 100 is 3 and
        // becomes the error "HTTP status 304".
        _response.succeeded = result == CURLE_OK && _response.status / 100 == 2;
        if (!_response.succeeded)
            _response.error =
                result == CURLE_OK ? "HTTP status " + std::to_string(_response.status) : curl_easy_strerror(result);
        // Must be set, like the status, before redirectTarget(), which reads both.
        _response.url = textInfo(CURLINFO_EFFECTIVE_URL);
        _response.redirectUrl = result == CURLE_OK ? redirectTarget() : "";
        _response.tag = _request.tag;
        if (_callback)
            base::MainQueue::post([callback = std::exchange(_callback, nullptr), response = std::move(_response)] {
                callback(response);
            });
    }

private:
    static std::size_t receive(char* data, std::size_t, std::size_t length, void* self) {
        std::string& body = static_cast<Transfer*>(self)->_response.body;
        if (body.size() + length > kLargestBody)
            return 0;
        body.append(data, length);
        return length;
    }

    std::string textInfo(CURLINFO info) const {
        const char* text = nullptr;
        curl_easy_getinfo(handle(), info, &text);
        return text ? text : "";
    }

    /// libcurl's own reading of it would rewrite an address of the game's scheme.
    std::string redirectTarget() const {
        curl_header* location = nullptr;
        constexpr int kLastRequest = -1;
        if (_response.status / 100 != 3 ||
            curl_easy_header(handle(), "Location", 0, CURLH_HEADER, kLastRequest, &location) != CURLHE_OK)
            return {};
        return resolveUrl(_response.url, location->value);
    }

    HttpRequest _request;
    HttpClient::Callback _callback;
    HttpResponse _response;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    // Declared last and so destroyed first: the handle still refers to the header list and the
    // request body until it is cleaned up.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
};

} // namespace

void initCurlOnce() {
    // A function's static is initialised once even if several threads arrive together; the later
    // ones wait for the first.
    [[maybe_unused]] static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
}

void applyCurlPolicy(void* easyHandle) {
    curl_easy_setopt(easyHandle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easyHandle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its time-outs, which would not suit a program with
    // several threads.
    curl_easy_setopt(easyHandle, CURLOPT_NOSIGNAL, 1L);
    // A proxy couldn't reach the local server.
    if (!std::getenv("no_proxy") && !std::getenv("NO_PROXY"))
        curl_easy_setopt(easyHandle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // The system's roots stay trusted through libcurl's certificate folder.
    if (const std::string root = base::Settings::text("server.ca_file"); !root.empty())
        curl_easy_setopt(easyHandle, CURLOPT_CAINFO, root.c_str());
}

/// Its thread starts with the first request.
class HttpClient::Worker {
public:
    ~Worker() { stop(); }

    void add(std::unique_ptr<Transfer> transfer) {
        const std::lock_guard lock(_mutex);
        ++_unanswered;
        _waiting.push_back(std::move(transfer));
        // While stop() is running no thread is started; the request just joins _waiting, which
        // stop() then empties.
        if (!_thread.joinable() && !_stopping)
            _thread = std::thread([this] { run(); });
        // Interrupts curl_multi_poll(). A wake-up sent before the poll begins isn't lost, since
        // libcurl makes the next poll return at once.
        curl_multi_wakeup(_multi.get());
    }

    bool isBusy() const { return _unanswered > 0; }

    // Idle means that the answers have been posted, not that their callbacks have run on the main
    // thread. False when the limit passes first.
    bool waitUntilIdle(std::chrono::milliseconds limit) const {
        std::unique_lock lock(_answerMutex);
        return _answered.wait_for(lock, limit, [this] { return _unanswered == 0; });
    }

    void stop() {
        std::unique_lock lock(_mutex);
        _stopping = true;
        // Taken out under the lock but joined after it is released, because the thread needs
        // _mutex in startWaiting() to see that it must end.
        std::thread thread = std::move(_thread);
        lock.unlock();
        curl_multi_wakeup(_multi.get());
        if (thread.joinable())
            thread.join();

        // The thread has ended, so _running can be touched without a lock. libcurl wants a handle
        // taken out of the multi handle before it is cleaned up.
        for (const auto& [easy, transfer] : _running)
            curl_multi_remove_handle(_multi.get(), easy);
        // The callbacks die after the lock is given up: their captures may send.
        const auto cancelled = std::exchange(_running, {});
        lock.lock();
        const auto neverStarted = std::exchange(_waiting, {});
        countAnswers([this] { _unanswered = 0; });
        // Lets a later send() start a new thread, so the client can be used again after
        // shutdown().
        _stopping = false;
        lock.unlock();
    }

private:
    void run() {
        while (startWaiting()) {
            int count = 0;
            curl_multi_perform(_multi.get(), &count);
            while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count))
                if (message->msg == CURLMSG_DONE)
                    finish(message->easy_handle, message->data.result);
            curl_multi_poll(_multi.get(), nullptr, 0, kLongestWaitMillis, nullptr);
        }
    }

    /// False when the thread is to end.
    bool startWaiting() {
        const std::lock_guard lock(_mutex);
        if (_stopping)
            return false;
        for (std::unique_ptr<Transfer>& transfer : std::exchange(_waiting, {})) {
            CURL* easy = transfer->handle();
            // Stored before the handle is added, so that finish() finds the transfer even when
            // adding fails.
            _running[easy] = std::move(transfer);
            if (curl_multi_add_handle(_multi.get(), easy) != CURLM_OK)
                finish(easy, CURLE_FAILED_INIT);
        }
        return true;
    }

    void finish(CURL* easy, CURLcode result) {
        curl_multi_remove_handle(_multi.get(), easy);
        // The extracted entry lives to the end of this statement, so the Transfer is destroyed
        // here, after its handle left the multi handle. The count falls last, once the answer is
        // posted.
        _running.extract(easy).mapped()->finish(result);
        countAnswers([this] { --_unanswered; });
    }

    // Changing the count under the lock that waiters use closes the gap between their test and
    // their sleep, in which a notification would be missed.
    void countAnswers(const std::function<void()>& change) {
        const std::lock_guard lock(_answerMutex);
        change();
        _answered.notify_all();
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
    std::mutex _mutex;
    std::vector<std::unique_ptr<Transfer>> _waiting;
    bool _stopping = false;
    std::thread _thread;
    /// The thread's own while it runs.
    std::map<CURL*, std::unique_ptr<Transfer>> _running;
    std::atomic<int> _unanswered = 0;
    /// Guards the count's fall, for those who wait for it. Never held with the other lock taken after it.
    mutable std::mutex _answerMutex;
    mutable std::condition_variable _answered;
};

HttpClient* HttpClient::getInstance() {
    static auto* instance = new HttpClient; // Never destroyed: other threads may send while the process ends.
    return instance;
}

HttpClient::HttpClient() {
    // Comes before the Worker, whose multi handle needs an initialised library.
    initCurlOnce();
    _worker = std::make_unique<Worker>();
}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Callback callback) {
    // The Transfer is set up on the caller's thread; the worker's thread takes it over from the
    // queue.
    _worker->add(std::make_unique<Transfer>(std::move(request), std::move(callback)));
}

bool HttpClient::isBusy() const {
    return _worker->isBusy();
}

bool HttpClient::waitUntilIdle(std::chrono::milliseconds limit) const {
    return _worker->waitUntilIdle(limit);
}

void HttpClient::shutdown() {
    _worker->stop();
}

} // namespace engine
