// Actions: descriptions of how a node changes over time. They are values: copy one, and run it on many nodes.
#pragma once

#include "engine/core/Geometry.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;
class ActionStep;

/// Maps the part of the time that has passed, 0 to 1, to the part of the way.
using Easing = std::function<float(float)>;

namespace ease {
/// t to the power of `rate`.
Easing in(float rate);
/// t to the power of 1 / `rate`.
Easing out(float rate);
Easing exponentialIn();
Easing exponentialOut();
} // namespace ease

class Action {
public:
    using Factory = std::function<std::unique_ptr<ActionStep>(const Easing&)>;

    explicit Action(Factory factory);
    /// A function of nothing is an instant action that calls it.
    template <std::invocable<> Function>
    Action(Function function) : Action(calling(std::move(function))) {}

    /// The same action at an uneven pace. On a sequence or a group it eases each step by itself.
    Action eased(Easing easing) const;

    std::unique_ptr<ActionStep> instantiate(const Easing& easing = {}) const;

private:
    static Factory calling(std::function<void()> function);

    std::shared_ptr<const Factory> _factory;
};

/// Times are seconds, angles degrees clockwise. A "to" starts from what the node has when that step begins.
/// Concurrent moveBy and rotateBy add up; of two concurrent "to"s the later one wins.
namespace act {

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 distance);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
/// The shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// Hides and shows `times` times. The node is left as visible as it was, also when the action is stopped.
Action blink(float seconds, int times);
/// For a ProgressTimer.
Action progressTo(float seconds, float percent);
Action progressFromTo(float seconds, float fromPercent, float toPercent);
/// For a Sprite: shows the pictures one after another.
Action animate(const std::vector<std::string>& pictures, float secondsEach);
/// Anything else: `update` gets the part of the way, and 1 exactly at the end.
Action tween(float seconds, std::function<void(Node&, float part)> update);
Action delay(float seconds);

Action call(std::function<void()> function);
Action callWithNode(std::function<void(Node*)> function);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> steps);
/// All at once; ends with the longest.
Action spawn(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);

template <std::convertible_to<Action>... Steps>
Action sequence(Steps... steps) {
    return sequence(std::vector<Action>{Action(std::move(steps))...});
}

template <std::convertible_to<Action>... Parts>
Action spawn(Parts... parts) {
    return spawn(std::vector<Action>{Action(std::move(parts))...});
}

} // namespace act
} // namespace engine
