#include "engine/graphics/PictureDecoder.h"

#include "engine/core/Immortal.h"
#include "engine/graphics/BitmapCache.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/Sdl.h"

#include <SDL_image.h>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

#ifdef __GLIBC__
/// One heap for every thread. What the decoder's thread frees, a file's surface say, is then memory that the frames
/// reuse, as they did when the main thread decoded: with a heap of its own, the first table of a launch faulted in
/// megabytes afresh for its stretched pictures. Set before main(), before any thread takes a heap.
[[maybe_unused]] const int kOneHeap = mallopt(M_ARENA_MAX, 1);
#endif

} // namespace

struct PictureDecoder::Job {
    explicit Job(std::string path) : path(std::move(path)) {}

    const std::string path;
    /// The thread writes it before `done`, the main thread reads it after.
    Bitmap result;
    std::atomic<bool> done = false;
    /// A job that the main thread took over isn't begun.
    std::atomic<bool> dropped = false;
};

/// One thread, so that the frames keep the other cores.
class PictureDecoder::Worker {
public:
    Worker() {
        // SDL_image sets itself up in the first file that it decodes, on whichever thread that is: here the main
        // thread, before there is another. Later files only store the same flags again.
        IMG_Init(IMG_INIT_PNG);
        // The surfaces of every thread share SDL's pixel formats, counted under a lock that ThreadSanitizer can't see.
        // Kept from here on, none of those that a file's pixels pass through is freed on one thread after another.
        for (const Uint32 format : {Uint32{SDL_PIXELFORMAT_RGBA32}, Uint32{SDL_PIXELFORMAT_RGB24}, sdl::kPixelFormat})
            SDL_AllocFormat(format);
        // Never joined: the process may end while the thread is in the middle of a file. That thread touches only the
        // queue, which it owns too, its jobs, and SDL's surfaces, which need no subsystem that an exit shuts down.
        std::thread([queue = _queue] { run(*queue); }).detach();
    }

    void add(std::shared_ptr<Job> job) {
        {
            const std::lock_guard lock(_queue->mutex);
            _queue->jobs.push_back(std::move(job));
        }
        _queue->added.notify_one();
    }

private:
    struct Queue {
        std::mutex mutex;
        std::condition_variable added;
        std::deque<std::shared_ptr<Job>> jobs;
    };

    static void run(Queue& queue) {
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock lock(queue.mutex);
                queue.added.wait(lock, [&] { return !queue.jobs.empty(); });
                job = std::move(queue.jobs.front());
                queue.jobs.pop_front();
            }
            if (job->dropped)
                continue;
            // As ImagePicture decodes a file when no thread has: the picture is the same whichever does it.
            job->result = decodeFile(job->path).value_or(Bitmap());
            job->done = true;
        }
    }

    std::shared_ptr<Queue> _queue = std::make_shared<Queue>();
};

PictureDecoder::PictureDecoder() = default;

PictureDecoder::~PictureDecoder() = default;

PictureDecoder& pictureDecoder() {
    return immortal<PictureDecoder>();
}

void PictureDecoder::start(const std::shared_ptr<const Picture>& picture, std::string path) {
    const auto [place, added] = _pending.try_emplace(picture->id());
    if (!added)
        return;
    place->second = {picture, std::make_shared<Job>(std::move(path))};
    if (!_worker)
        _worker = std::make_unique<Worker>();
    _worker->add(place->second.job);
}

std::optional<Bitmap> PictureDecoder::take(std::uint64_t pictureId) {
    const auto found = _pending.find(pictureId);
    if (found == _pending.end())
        return std::nullopt;
    const std::shared_ptr<Job> job = std::move(found->second.job);
    _pending.erase(found);
    if (job->done)
        return std::move(job->result);
    job->dropped = true;
    return std::nullopt;
}

void PictureDecoder::waitUntilFinished() const {
    constexpr std::chrono::microseconds kPollInterval{100};
    for (const auto& [id, pending] : _pending)
        while (!pending.job->done)
            std::this_thread::sleep_for(kPollInterval);
}

void PictureDecoder::adoptFinished() {
    for (auto place = _pending.begin(); place != _pending.end();) {
        Job& job = *place->second.job;
        const std::shared_ptr<const Picture> picture = place->second.picture.lock();
        if (picture && !job.done) {
            ++place;
            continue;
        }
        // A picture that has gone meanwhile would never be drawn, nor forget its bitmap.
        if (picture)
            bitmapCache().get(place->first, 0, [&] { return std::move(job.result); });
        job.dropped = true;
        place = _pending.erase(place);
    }
}

} // namespace engine
