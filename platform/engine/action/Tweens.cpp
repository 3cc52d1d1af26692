// The actions that take time, and their easings.
#include "engine/action/ActionManager.h"
#include "engine/core/Time.h"
#include "engine/scene/ProgressTimer.h"

namespace engine {
namespace {

constexpr float kFullTurn = 360;
/// An exponential easing doubles its pace this many times.
constexpr float kDoublings = 10;

using Update = std::function<void(float part)>;
/// Reads where the node starts from, when the step begins.
using Begin = std::function<Update(Node&)>;

// Keeps the time for the steps that last, and tells derived classes through reach() how far they
// are. It advances only in the Running state, so an action that has removed its node ends at the
// first such step.
class Delay : public ActionStep {
public:
    explicit Delay(double duration) : _duration(std::max(duration, 0.0)) {}

    std::optional<double> advance(const ActionRun& run, double seconds) override {
        if (run.state != ActionRun::State::Running)
            return std::nullopt;
        _elapsed += seconds;
        // Summed frame times can fall a hair short of the duration, which the tolerance makes up
        // for. A duration of 0 is done at once, so the division below never sees it.
        const bool done = _elapsed + kTimeTolerance >= _duration;
        reach(*run.node, done ? 1 : static_cast<float>(_elapsed / _duration));
        // With a duration of 1 and 1.25 elapsed, 0.25 goes to the next step. If the tolerance
        // ended the step early the difference is negative, and the next step gets 0.
        return done ? std::optional(std::max(_elapsed - _duration, 0.0)) : std::nullopt;
    }

    // A plain delay changes nothing until it ends. Derived classes that change the node on the way
    // must override this with 0.
    double quietTime() const override { return _duration - _elapsed; }

protected:
    virtual void reach(Node&, float /*part*/) {}

private:
    double _duration;
    double _elapsed = 0;
};

// Changes the node through an update function that is made on the first reach(), not when the
// action is created or started. This is how a later step of a sequence starts from what the
// earlier ones left.
class Tween : public Delay {
public:
    Tween(double duration, Begin begin, Easing easing)
        : Delay(duration), _begin(std::move(begin)), _easing(std::move(easing)) {}

    double quietTime() const override { return 0; }

private:
    void reach(Node& node, float part) override {
        if (!_update)
            _update = _begin(node);
        // Easings needn't hit their ends exactly: exponentialOut gives about 0.999 at 1, and
        // exponentialIn about 0.001 at 0. Passing 0 and 1 through unchanged makes every tween end
        // on its target.
        _update(_easing && part > 0 && part < 1 ? _easing(part) : part);
    }

    Begin _begin;
    Easing _easing;
    Update _update;
};

// Splits the time into `times` equal periods, hidden in the first half of each and shown in the
// second. The visibility found at the first reach() comes back at the end or when the step is
// abandoned.
class Blink : public Delay {
public:
    Blink(double duration, int times) : Delay(duration), _times(static_cast<float>(times)) {}

    double quietTime() const override { return 0; }

    void abandon(Node& node) override {
        if (_wasVisible)
            node.setVisible(*_wasVisible);
    }

private:
    void reach(Node& node, float part) override {
        if (!_wasVisible)
            _wasVisible = node.isVisible();
        // With 2 times, part 0.3 gives 0.6 and the node is shown; part 0.6 gives 1.2, whose
        // fraction 0.2 hides it.
        node.setVisible(part < 1 ? std::fmod(part * _times, 1.0f) >= 0.5f : *_wasVisible);
    }

    float _times;
    // Empty until the step has begun, which tells abandon() that there is nothing to restore.
    std::optional<bool> _wasVisible;
};

// The factory keeps its own copy of `begin`, and each instance gets another, so one action can run
// on many nodes at a time.
Action over(float seconds, Begin begin) {
    return Action([=](const Easing& easing) { return std::make_unique<Tween>(seconds, begin, easing); });
}

/// Exactly `to` at 1.
Vec2 mix(Vec2 from, Vec2 to, float part) {
    return {std::lerp(from.x, to.x, part), std::lerp(from.y, to.y, part)};
}

// Reads the starting scale now and holds the node by reference, so the update must not outlive the
// node.
Update scaling(Node& node, Vec2 to) {
    return [&node, from = Vec2(node.getScaleX(), node.getScaleY()), to](float part) {
        const Vec2 scale = mix(from, to, part);
        node.setScale(scale.x, scale.y);
    };
}

/// Adds `amount` to a value over time, and keeps whatever else changes the value meanwhile.
template <class Value, class Getter, class Setter>
Action adding(float seconds, Value amount, Getter get, Setter set) {
    return over(seconds, [=](Node& node) -> Update {
        // Both values start out equal, so the first update finds no outside change.
        return [=, &node, base = (node.*get)(), last = (node.*get)()](float part) mutable {
            // What differs from the last value written was changed by others and moves the base
            // along. Moving by 10 from 0, the value is 5 at half time; if something else adds 3,
            // the base becomes 3 and the end is 13.
            base += (node.*get)() - last;
            (node.*set)(base + amount * part);
            // Read back instead of computed, so that a setter that stores something slightly
            // different isn't taken for an outside change.
            last = (node.*get)();
        };
    });
}

Action progress(float seconds, std::optional<float> from, float to) {
    return over(seconds, [=](Node& node) -> Update {
        auto* timer = dynamic_cast<ProgressTimer*>(&node);
        // On any other kind of node the action changes nothing but still takes its time, so a
        // sequence keeps its timing.
        if (!timer)
            return [](float) {};
        return [=, start = from.value_or(timer->getPercentage())](float part) {
            timer->setPercentage(std::lerp(start, to, part));
        };
    });
}

} // namespace

namespace ease {

// A rate above 1 starts slowly: with rate 2, half the time covers 0.25 of the way.
Easing in(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

Easing out(float rate) {
    // The inverse curve of in(): with rate 2, half the time covers about 0.71 of the way. The rate
    // must not be 0.
    return in(1 / rate);
}

Easing exponentialIn() {
    // Reaches exactly 1 at the end but starts at 2 to the power of -10, not at 0; the tween covers
    // that end.
    return [](float t) { return std::exp2(kDoublings * (t - 1)); };
}

Easing exponentialOut() {
    return [](float t) { return 1 - std::exp2(-kDoublings * t); };
}

} // namespace ease

namespace act {

Action moveTo(float seconds, Vec2 position) {
    return over(seconds, [=](Node& node) -> Update {
        return [=, &node, from = node.getPosition()](float part) { node.setPosition(mix(from, position, part)); };
    });
}

Action moveBy(float seconds, Vec2 distance) {
    return adding(seconds, distance, &Node::getPosition, &Node::setPosition);
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return over(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action scaleBy(float seconds, float factor) {
    // The target comes from the scale at the beginning of the step, so repeating multiplies:
    // factor 2 run twice from 1 ends at 4.
    return over(seconds, [=](Node& node) { return scaling(node, Vec2(node.getScaleX(), node.getScaleY()) * factor); });
}

Action rotateTo(float seconds, float degrees) {
    return over(seconds, [=](Node& node) -> Update {
        // The remainder lies between -180 and 180. From 350 to 10, the difference of -340 becomes
        // 20.
        const float turn = std::remainder(degrees - node.getRotation(), kFullTurn);
        // Counts back from the target to end exactly on it. In the same example it runs from -10,
        // which looks like 350, up to 10.
        return [=, &node](float part) { node.setRotation(degrees - turn * (1 - part)); };
    });
}

Action rotateBy(float seconds, float degrees) {
    return adding(seconds, degrees, &Node::getRotation, &Node::setRotation);
}

Action fadeTo(float seconds, int opacity) {
    return over(seconds, [=](Node& node) -> Update {
        return [=, &node, from = node.getOpacity()](float part) {
            // Rounds to the nearest step instead of cutting off: halfway from 255 to 0 is 127.5,
            // which becomes 128.
            node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, part))));
        };
    });
}

Action fadeIn(float seconds) {
    // Starts from the opacity the node has, so a node that is already opaque shows no change.
    return fadeTo(seconds, kOpaque);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action blink(float seconds, int times) {
    // Drops the easing, so blinking keeps an even pace within an eased sequence too.
    return Action([=](const Easing&) { return std::make_unique<Blink>(seconds, times); });
}

Action progressTo(float seconds, float percent) {
    return progress(seconds, std::nullopt, percent);
}

Action progressFromTo(float seconds, float fromPercent, float toPercent) {
    return progress(seconds, fromPercent, toPercent);
}

Action animate(const std::vector<std::string>& pictures, float secondsEach) {
    std::vector<Action> steps;
    for (const std::string& picture : pictures) {
        // Textures are looked up once, when the action is built, and each run reuses them.
        steps.push_back(callWithNode([texture = findTexture(picture)](Node* node) {
            if (auto* sprite = dynamic_cast<Sprite*>(node))
                sprite->setTexture(texture);
        }));
        // The last picture gets its time as well: 3 pictures of 0.1 seconds take 0.3 in all.
        steps.push_back(delay(secondsEach));
    }
    return sequence(std::move(steps));
}

Action tween(float seconds, std::function<void(Node&, float)> update) {
    // Each run copies `update` when it begins, so state that the function holds by value starts
    // afresh.
    return over(seconds, [=](Node& node) -> Update { return [=, &node](float part) { update(node, part); }; });
}

Action delay(float seconds) {
    return Action([=](const Easing&) { return std::make_unique<Delay>(seconds); });
}

} // namespace act
} // namespace engine
