// What lies behind LocalServer, for it and its test hooks.
#pragma once

#include "server/Game.h"
#include "server/net/Certificates.h"
#include "server/web/WebServer.h"

#include <future>
#include <thread>

namespace server {

struct LocalServer::State {
    explicit State(Options given);

    /// Runs `work` where the game runs, and returns or throws what it does.
    template <class Work>
    auto call(Work work) {
        if (!thread.joinable())
            return work();
        std::packaged_task task(std::move(work));
        auto result = task.get_future();
        // The server's thread owns the task: it is still inside it when this one wakes.
        game->context().clients.transport().post(
            [task = std::make_shared<decltype(task)>(std::move(task))] { (*task)(); });
        return result.get();
    }

    /// With the ports that were taken at the first start.
    Options options;
    Certificates certificates;
    Wiretap wiretap;
    Shuffler shuffler;
    std::optional<TestHooks> hooks;

    // These exist between start() and stop().
    std::optional<WebServer> web;
    std::optional<Game> game;
    std::jthread thread;
};

} // namespace server
