#include "engine/host/Launch.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace engine {
namespace {

/// Standard input, output and error are all that the program shares with the game.
constexpr int kFirstPrivateDescriptor = 3;

bool exitedWell(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The program started, or the error that kept it from starting.
int spawn(const std::vector<std::string>& command, pid_t& child) {
    if (command.empty())
        return EINVAL;
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A browser that it starts may outlive the game, and would keep the game's sockets, and with them the built-in
    // server's ports, open.
    posix_spawn_file_actions_addclosefrom_np(&actions, kFirstPrivateDescriptor);
    // Unlike fork and exec, this reports a program that can't be run, such as a missing one, as an error here.
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

} // namespace

void launchProgram(const std::vector<std::string>& command, std::function<void(bool succeeded)> ended) {
    if (!ended)
        ended = [](bool) {};
    pid_t child = 0;
    if (spawn(command, child) != 0)
        return ended(false);
    // Waiting also reaps it, so no zombie is left behind.
    std::thread([child, ended = std::move(ended)] { ended(exitedWell(child)); }).detach();
}

} // namespace engine
