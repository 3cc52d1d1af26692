// Instant actions, and the actions that are made of others.
#include "engine/action/ActionManager.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

#include <deque>

namespace engine {
namespace {

using State = ActionRun::State;
using Steps = std::deque<std::unique_ptr<ActionStep>>;

// Takes no time: it hands back all the seconds it got, so the next step of a sequence runs in the
// same call. It also runs in the Finishing state; only Stopped holds it back.
class Instant : public ActionStep {
public:
    explicit Instant(std::function<void(Node*)> function) : _function(std::move(function)) {}

    std::optional<double> advance(const ActionRun& run, double seconds) override {
        if (run.state == State::Stopped)
            return std::nullopt;
        if (_function)
            _function(run.node);
        return seconds;
    }

private:
    std::function<void(Node*)> _function;
};

// Passes the time that one step didn't need on to the next, so no time is lost between steps. With
// delays of 0.1 and 0.3 and an advance by 0.25, the first returns 0.15 and the second starts with
// that much elapsed.
class Sequence : public ActionStep {
public:
    explicit Sequence(Steps steps) : _steps(std::move(steps)) {}

    std::optional<double> advance(const ActionRun& run, double seconds) override {
        for (; _next < _steps.size(); ++_next) {
            const std::optional<double> left = _steps[_next]->advance(run, seconds);
            // The step needs more time, or the action was stopped or is finishing and this step
            // doesn't run then. Either way _next stays, and nothing behind it runs.
            if (!left)
                return std::nullopt;
            seconds = *left;
        }
        return seconds;
    }

    double quietTime() const override { return _next < _steps.size() ? _steps[_next]->quietTime() : 0; }

    void abandon(Node& node) override {
        // Steps before _next are done and those after it haven't begun, so only this one can have
        // something to restore.
        if (_next < _steps.size())
            _steps[_next]->abandon(node);
    }

private:
    Steps _steps;
    std::size_t _next = 0;
};

// Gives each part the same seconds and drops the parts that are done. What is left over is the
// least that any part finishing in this call had left: parts of 0.1 and 0.2 advanced by 0.25 leave
// 0.15 and 0.05, so 0.05 is passed on. Without parts, all the time is left.
class Spawn : public ActionStep {
public:
    explicit Spawn(Steps parts) : _unfinished(std::move(parts)) {}

    std::optional<double> advance(const ActionRun& run, double seconds) override {
        double left = seconds;
        for (auto part = _unfinished.begin(); part != _unfinished.end();) {
            if (const std::optional<double> unused = (*part)->advance(run, seconds)) {
                left = std::min(left, *unused);
                // Erasing gives the iterator of the following part, so the loop must not step
                // forward here as well.
                part = _unfinished.erase(part);
            } else {
                ++part;
            }
        }
        return _unfinished.empty() ? std::optional(left) : std::nullopt;
    }

    double quietTime() const override {
        // An empty group is done at once and must not be waited for, hence 0 and not kNever.
        double quiet = _unfinished.empty() ? 0 : kNever;
        for (const auto& part : _unfinished)
            quiet = std::min(quiet, part->quietTime());
        return quiet;
    }

    void abandon(Node& node) override {
        for (const auto& part : _unfinished)
            part->abandon(node);
    }

private:
    Steps _unfinished;
};

// Steps hold progress and starting values and can't be rewound, so each round runs on a fresh
// instance of the action. A "to" or "by" therefore reads the node anew in every round.
class Repeat : public ActionStep {
public:
    /// Without `times` it never ends.
    Repeat(Action action, Easing easing, std::optional<int> times)
        : _action(std::move(action)), _easing(std::move(easing)), _roundsLeft(times),
          _round(_action.instantiate(_easing)) {}

    std::optional<double> advance(const ActionRun& run, double seconds) override {
        while (!_roundsLeft || *_roundsLeft > 0) {
            // Checked before each round, since the previous one may have stopped the action or
            // removed the node. Instant steps still run in the Finishing state, so without this
            // check a new round of them would begin.
            if (run.state != State::Running)
                return std::nullopt;
            // True if the round begins in this call. A round carried over from an earlier call may
            // have spent its time there, so it can't be taken for one without duration.
            const bool wholeRound = !std::exchange(_roundBegun, true);
            const std::optional<double> left = _round->advance(run, seconds);
            if (!left)
                return std::nullopt;
            // Made even after the last round, so _round is never null for quietTime() and
            // abandon().
            _round = _action.instantiate(_easing);
            _roundBegun = false;
            if (_roundsLeft)
                --*_roundsLeft;
            else if (wholeRound && *left >= seconds)
                return std::nullopt; // Endless rounds that take no time run once a frame.
            // The rest goes into the next round: rounds of 0.1 advanced by 0.25 complete twice and
            // leave the third at 0.05. A count of 0 or less skips the loop and passes all the time
            // on.
            seconds = *left;
        }
        return seconds;
    }

    double quietTime() const override { return _round->quietTime(); }
    void abandon(Node& node) override { _round->abandon(node); }

private:
    Action _action;
    Easing _easing;
    std::optional<int> _roundsLeft;
    std::unique_ptr<ActionStep> _round;
    bool _roundBegun = false;
};

template <class Group>
Action groupOf(std::vector<Action> members) {
    // Members are instantiated again for each run, so runs of one action share no progress. The
    // easing goes to each member and not to the group as a whole.
    return Action([members = std::move(members)](const Easing& easing) {
        Steps steps;
        for (const Action& member : members)
            steps.push_back(member.instantiate(easing));
        return std::make_unique<Group>(std::move(steps));
    });
}

Action repeated(Action action, std::optional<int> times) {
    return Action([=](const Easing& easing) { return std::make_unique<Repeat>(action, easing, times); });
}

} // namespace

// Copies of an action share one factory, which is const and so can't be replaced through any of
// them.
Action::Action(Factory factory) : _factory(std::make_shared<Factory>(std::move(factory))) {}

Action Action::eased(Easing easing) const {
    // Ignores the easing handed in from outside, so the innermost one wins: in an eased sequence,
    // a step that was eased before keeps its own pace.
    return Action([plain = *this, easing = std::move(easing)](const Easing&) { return plain.instantiate(easing); });
}

std::unique_ptr<ActionStep> Action::instantiate(const Easing& easing) const {
    return (*_factory)(easing);
}

Action::Factory Action::calling(std::function<void()> function) {
    // Copies the factory out of a finished action, because the constructor that uses this
    // delegates to the one that takes a factory.
    return *act::call(std::move(function))._factory;
}

namespace act {

Action call(std::function<void()> function) {
    return callWithNode([function = std::move(function)](Node*) {
        if (function)
            function();
    });
}

Action callWithNode(std::function<void(Node*)> function) {
    return Action([function = std::move(function)](const Easing&) { return std::make_unique<Instant>(function); });
}

Action show() {
    return callWithNode([](Node* node) { node->setVisible(true); });
}

Action hide() {
    return callWithNode([](Node* node) { node->setVisible(false); });
}

Action removeSelf() {
    return callWithNode([](Node* node) { node->removeFromParent(); });
}

Action sequence(std::vector<Action> steps) {
    return groupOf<Sequence>(std::move(steps));
}

Action spawn(std::vector<Action> parts) {
    return groupOf<Spawn>(std::move(parts));
}

Action repeat(Action action, int times) {
    return repeated(std::move(action), times);
}

Action forever(Action action) {
    return repeated(std::move(action), std::nullopt);
}

} // namespace act
} // namespace engine
