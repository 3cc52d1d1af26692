/*
 * Drives the tasks' state machines from one loop. A task asks its runner for a run when it is
 * started, woken or aborted; RunTasks then calls step(), which runs Process or OnTimeout and
 * passes the result to moveTo. The runner's list holds a task from Start until it has ended, and
 * _running keeps runs from nesting.
 */
#include "xmpp/Task.h"

#include "xmpp/ExceptionGuard.h"
#include "xmpp/Time.h"

#include <algorithm>
#include <stdexcept>

namespace talk_base {

void Task::Start(std::shared_ptr<Task> task) {
    if (!task->_runner)
        throw std::logic_error("A task without a runner can't be started");
    if (task->_state != kInit)
        return;
    // The list takes over the pointer in the next line, so the rest goes through this reference.
    Task& started = *task;
    started._runner->_tasks.push_back(std::move(task));
    started.moveTo(kStart);
    started.OnStarted();
    started._runner->requestRun();
}

std::string Task::GetStateName(State state) const {
    switch (state) {
    case kBlocked:
        return "BLOCKED";
    case kInit:
        return "INIT";
    case kStart:
        return "START";
    case kResponse:
        return "RESPONSE";
    case kDone:
        return "DONE";
    case kError:
        return "ERROR";
    default:
        return "UNKNOWN";
    }
}

void Task::Wake() {
    if (_state == kInit || isDone() || _awake)
        return;
    _awake = true;
    _runner->requestRun();
}

void Task::Abort() {
    // A task that was not started gets no Stop and needs no runner here.
    if (_state == kInit) {
        _state = kError;
    } else if (!isDone()) {
        moveTo(kError);
        _runner->requestRun();
    }
}

void Task::setTimeout(std::chrono::seconds timeout) {
    _timeout = timeout;
    restartTimeout();
}

Task::State Task::Process(State state) {
    switch (state) {
    case kStart:
        return ProcessStart();
    case kResponse:
        return ProcessResponse();
    default:
        return kError;
    }
}

bool Task::step() {
    if (isDone())
        return false;
    State next = kBlocked;
    if (_awake) {
        _awake = false; // Before the step, which may wake its own task.
        runGuarded([&] { next = Process(_state); });
    } else if (_timeout.count() > 0 && _runner->CurrentTime() >= _deadline) {
        // Restarted first: if OnTimeout blocks or throws, the old deadline would fire again at
        // once in the same run.
        restartTimeout();
        runGuarded([&] { next = OnTimeout(); });
    } else {
        return false;
    }
    // The step may have aborted its own task; its result must not revive the task or call Stop
    // twice.
    if (next != kBlocked && !isDone())
        moveTo(next);
    return true;
}

void Task::moveTo(State next) {
    // A step that returns its present state runs again but keeps the old deadline.
    if (next != _state)
        restartTimeout();
    _state = next;
    _awake = true;
    if (isDone())
        Stop();
}

void Task::restartTimeout() {
    // In milliseconds: 30 s set at 1000 gives 31000. Without a runner there is no clock to ask.
    if (_runner && _timeout.count() > 0)
        _deadline = _runner->CurrentTime() + _timeout.count();
}

void TaskRunner::RunTasks() {
    if (_running)
        return;
    _running = true;
    // Another round follows whenever a task stepped, since it may have woken one earlier in the
    // list.
    for (bool stepped = true; stepped;) {
        stepped = false;
        // By index: a step may start more tasks.
        for (std::size_t i = 0; i < _tasks.size(); ++i) {
            while (_tasks[i]->step())
                stepped = true;
        }
    }
    _running = false;

    // The ended ones die once the list is whole again, since a destructor may start a task.
    std::vector<std::shared_ptr<Task>> ended;
    for (auto& task : _tasks) {
        if (task->isDone())
            ended.push_back(std::move(task));
    }
    std::erase(_tasks, nullptr);
}

std::int64_t TaskRunner::CurrentTime() const {
    return Time();
}

void TaskRunner::deleteTasks() {
    _running = true; // A dying runner asks for no more runs.
    while (!_tasks.empty()) {
        const std::shared_ptr<Task> last = std::move(_tasks.back());
        // Out of the list before Abort, whose Stop may start a task; the loop then ends that one
        // too.
        _tasks.pop_back();
        last->Abort();
    }
}

void TaskRunner::requestRun() {
    if (!_running)
        WakeTasks();
}

} // namespace talk_base
