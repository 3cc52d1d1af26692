#include "engine/graphics/PictureDecoder.h"

#include "base/MainQueue.h"
#include "engine/core/Immortal.h"
#include "engine/graphics/BitmapCache.h"
#include "engine/graphics/Picture.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

struct PictureDecoder::Job {
    std::uint64_t pictureId = 0;
    std::weak_ptr<const Picture> picture;
    std::function<Bitmap()> load;
    Bitmap result;
    std::atomic<bool> done = false;
    /// A job that the frame took over isn't begun.
    std::atomic<bool> dropped = false;
};

/// One thread, so that the frames keep the other cores.
class PictureDecoder::Worker {
public:
    Worker() : _thread([this] { run(); }) {}
    // Never joined: the decoder is immortal, and the thread may be in the middle of a file as the process ends.
    ~Worker() { _thread.detach(); }

    void add(std::shared_ptr<Job> job) {
        {
            const std::lock_guard lock(_mutex);
            _queue.push_back(std::move(job));
        }
        _added.notify_one();
    }

private:
    void run() {
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock lock(_mutex);
                _added.wait(lock, [this] { return !_queue.empty(); });
                job = std::move(_queue.front());
                _queue.pop_front();
            }
            if (job->dropped)
                continue;
            job->result = job->load();
            job->done = true;
            base::MainQueue::post([id = job->pictureId] { pictureDecoder().adopt(id); });
        }
    }

    std::mutex _mutex;
    std::condition_variable _added;
    std::deque<std::shared_ptr<Job>> _queue;
    std::thread _thread;
};

PictureDecoder::PictureDecoder() = default;

PictureDecoder::~PictureDecoder() = default;

PictureDecoder& pictureDecoder() {
    return immortal<PictureDecoder>();
}

void PictureDecoder::start(const std::shared_ptr<const Picture>& picture, std::function<Bitmap()> load) {
    const std::uint64_t id = picture->id();
    if (_jobs.contains(id))
        return;
    auto job = std::make_shared<Job>();
    job->pictureId = id;
    job->picture = picture;
    job->load = std::move(load);
    _jobs[id] = job;
    if (!_worker)
        _worker = std::make_unique<Worker>();
    _worker->add(std::move(job));
}

std::optional<Bitmap> PictureDecoder::take(std::uint64_t pictureId) {
    const auto found = _jobs.find(pictureId);
    if (found == _jobs.end())
        return std::nullopt;
    const std::shared_ptr<Job> job = std::move(found->second);
    _jobs.erase(found);
    if (job->done)
        return std::move(job->result);
    job->dropped = true;
    return std::nullopt;
}

void PictureDecoder::adopt(std::uint64_t pictureId) {
    const auto found = _jobs.find(pictureId);
    if (found == _jobs.end() || !found->second->done)
        return;
    const std::shared_ptr<Job> job = std::move(found->second);
    _jobs.erase(found);
    // A picture that has gone meanwhile would never be drawn, nor forget its bitmap.
    if (job->picture.lock())
        bitmapCache().get(pictureId, 0, [&] { return std::move(job->result); });
}

} // namespace engine
