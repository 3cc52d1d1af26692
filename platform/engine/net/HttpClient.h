// The engine's own small web client: http and https only, answers on the main thread.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Sets libcurl up, once for the process. Call it, from any thread, before any other use of libcurl.
void initCurlOnce();

/// Gives a libcurl easy handle the project's rules: http and https only (redirects too), no signals, and the root
/// of the setting server.ca_file trusted beside the system's.
void applyCurlPolicy(void* easyHandle);

struct HttpRequest {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    /// Each as "Name: value".
    std::vector<std::string> headers{};
    std::string body{};
    std::string tag{};
    std::chrono::seconds connectTimeout{30};
    std::chrono::seconds timeout{60};
    bool followsRedirects = true;
};

struct HttpResponse {
    /// The transfer ended and its status is 2xx.
    bool succeeded = false;
    /// 0 when no answer came.
    long status = 0;
    std::string body;
    std::string error;
    /// The address after redirects.
    std::string url;
    /// Where a redirect that wasn't followed points.
    std::string redirectUrl;
    /// The request's.
    std::string tag;
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpClient* getInstance();
    ~HttpClient();

    /// From any thread. Requests run side by side. `callback` may be empty; it runs and dies on the main thread.
    void send(HttpRequest request, Callback callback = {});

    /// Whether a request has yet to put its answer on the main queue.
    bool isBusy() const;
    /// Waits until none has, for at most `limit`, and says whether that came.
    bool waitUntilIdle(std::chrono::milliseconds limit) const;

    /// Cancels every transfer at once; their callbacks never run. The engine calls it when the program ends.
    void shutdown();

private:
    HttpClient();

    class Worker;
    std::unique_ptr<Worker> _worker;
};

} // namespace engine
