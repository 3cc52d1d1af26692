// The actions that are under way. Nodes and the main loop use it; screens don't.
#pragma once

#include "engine/action/Action.h"

#include <optional>

namespace engine {

/// What the steps of one running action share.
struct ActionRun {
    enum class State {
        Running,
        /// One of its own steps removed the node: the instant steps that follow still run, then it ends.
        Finishing,
        Stopped,
    };

    Node* node = nullptr;
    State state = State::Running;
};

/// An action, or a part of one, with its progress.
class ActionStep {
public:
    virtual ~ActionStep() = default;

    /// Once the step is done, returns the part of `seconds` that it didn't need.
    virtual std::optional<double> advance(const ActionRun& run, double seconds) = 0;
    /// The seconds for which advancing would change nothing.
    virtual double quietTime() const { return 0; }
    /// The action was stopped before this step was done.
    virtual void abandon(Node&) {}
};

class ActionManager {
public:
    void start(Node* node, const Action& action, int tag);
    /// Without a tag: all of the node's.
    void stop(Node* node, std::optional<int> tag = {});
    /// Like stop(), except that an action that removed its own node finishes its instant steps.
    void cleanUp(Node* node);
    int count(const Node* node, std::optional<int> tag = {}) const;

    void advance(float seconds);
    float quietTime() const;
    void clear();

private:
    struct Entry {
        ActionRun run;
        std::unique_ptr<ActionStep> step;
        int tag = 0;

        bool matches(const Node* node, std::optional<int> wanted) const {
            return run.node == node && (!wanted || tag == *wanted);
        }
    };

    std::vector<std::shared_ptr<Entry>> _entries;
    Entry* _advancing = nullptr;
};

ActionManager& actions();

} // namespace engine
