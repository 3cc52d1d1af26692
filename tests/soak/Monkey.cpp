/*
 * Plays the game with random input. Each act() rolls a frame length and one input, may type, lets
 * some time pass and then takes stock of the screens on display. Points come from aim(), which
 * prefers real controls but sometimes hits anywhere. At a table, playAlong() makes proper bids and
 * moves, so that a deal gets on between the random touches. Every choice draws from the shared
 * dice, so an added, removed or reordered draw changes what a given seed plays.
 */
#include "Monkey.h"

#include "engine/input/InputRouter.h"
#include "player/TablePlayer.h"
#include "screens/lobby/MainScene.h"
#include "tutorial/VexloTutorialLayer.h"

#include <fmt/ranges.h>

namespace soak {

using namespace engine;
using namespace std::chrono_literals;
using test::Stage;

namespace {

constexpr auto kLongFrame = 250ms;

/// Empty for the engine's own nodes, and for parts of a screen.
std::string screenNameOf(Node* node) {
    // The description starts with the type's name, followed by " at ". What is kept is the part
    // behind the last colon; without a colon, rfind() gives npos, npos + 1 is 0, and the whole
    // name stays.
    const std::string tree = Stage::describe(node);
    const std::string type = tree.substr(0, tree.find(" at "));
    const bool isScreen =
        std::ranges::any_of(std::array{"Scene", "Layer", "Dialog", "SimulationBox", "View", "Android"},
                            [&](const char* ending) { return type.ends_with(ending); });
    return isScreen && !type.starts_with("engine::") ? type.substr(type.rfind(':') + 1) : "";
}

} // namespace

void hurry(test::Game& game, double seconds) {
    // The old step is put back afterwards, since act() has rolled it for the rest of its input.
    const auto pace = std::exchange(game.frameStep, kLongFrame);
    game.run(seconds);
    game.frameStep = pace;
}

void Monkey::act() {
    _game.frameStep = _dice.pick(std::array{5ms, 17ms, 17ms, 50ms, 120ms});
    // That makes 74% taps, 16% drags, 8% back keys and 2% background switches.
    const int roll = _dice.below(100);
    if (roll < 74)
        tap();
    else if (roll < 90)
        drag();
    else if (roll < 98)
        pressBack();
    else
        switchToBackground();
    // Typing follows the input, which may have just opened a text field. pause() relaunches a game
    // that has quit, so look() comes last and finds it running.
    typeIfAsked();
    pause();
    look();
}

Vec2 Monkey::aim() {
    // The tutorial only goes on for those who touch where it points.
    if (const Node* tutorial = _game.app().getTutorialLayer(); tutorial && !_dice.oneIn(3))
        if (const Node* finger = tutorial->getChildByTag(tutorialTag::kFinger))
            return finger->getPosition();

    const Targets targets = Targets::onScreen();
    const int roll = _dice.below(100);
    // Rolls below 72 take a control, 72 to 86 a node in front, 87 to 91 any node. From 92 on, or
    // when the list is empty or the chosen point is off the screen, the point is anywhere on the
    // screen.
    const std::vector<Node*>& nodes = roll < 72 ? targets.controls : roll < 87 ? targets.inFront : targets.all;
    if (roll < 92 && !nodes.empty()) {
        // The later of two picks, since what lies in front is likelier to be within reach.
        const int first = _dice.below(nodes.size());
        const Node* node = nodes[_dice.oneIn(2) ? first : std::max(first, _dice.below(nodes.size()))];
        const Vec2 spot{_dice.between(0.2f, 0.8f), _dice.between(0.2f, 0.8f)};
        if (const Vec2 point = node->toWorld(node->pointAt(spot.x, spot.y)); Rect({}, visibleSize()).contains(point))
            return point;
    }
    return {_dice.between(0, visibleSize().width), _dice.between(0, visibleSize().height)};
}

void Monkey::tap() {
    const Vec2 point = aim();
    note("tap", fmt::format("{:.0f},{:.0f}", point.x, point.y));
    if (_dice.oneIn(8)) {
        // All within one frame, as on a phone that has stuttered: what the first tap starts hasn't happened yet.
        for (const Vec2 each : {point, _dice.oneIn(2) ? point : aim()}) {
            // These go straight to the input, since no frame may run between the two taps. The
            // single step() afterwards handles what both have caused.
            input().touchDown(each);
            input().touchUp(each);
        }
        return _game.step();
    }
    _game.tap(point);
}

void Monkey::drag() {
    const Vec2 from = aim();
    const Vec2 to = aim();
    note("drag", fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
    _game.touchDown(from);
    _game.touchMove((from + to) / 2);
    // The game goes on under a finger that is down.
    if (const int roll = _dice.below(20); roll == 0)
        hurry(_game, _dice.between(1, 8));
    else if (roll == 1)
        pressBack();
    else if (roll == 2)
        switchToBackground();
    // The finger is lifted whatever came in between, a back key or a background switch included,
    // so no touch is left down for the next input.
    _game.touchMove(to);
    _game.touchUp(to);
}

void Monkey::pressBack() {
    // In the bare lobby it quits, and launches would be most of the run.
    const Targets targets = Targets::onScreen();
    // Equal counts mean that nothing covers the lobby. Seven of eight back keys then become taps,
    // and the tally counts them as such.
    if (scenes().getScreen<MainScene>() && targets.inFront.size() == targets.all.size() && !_dice.oneIn(8))
        return tap();
    note("back");
    _game.pressBack();
}

void Monkey::switchToBackground() {
    const double seconds = _dice.pick(std::array{0.0, 0.0, 0.3, 1.0, 4.0, 12.0, 70.0});
    note("background", fmt::format("{} s", seconds));
    _game.enterBackground();
    if (_dice.oneIn(6)) {
        trace("the phone drops the socket");
        _game.hooks().cut(_game.me());
    }
    // Frames of one second keep the longest absence, 70 s, down to 70 frames.
    const auto pace = std::exchange(_game.frameStep, 1s);
    _game.run(seconds);
    _game.frameStep = pace;
    _game.enterForeground();
}

void Monkey::typeIfAsked() {
    if (!input().getTextReceiver() || _dice.oneIn(3))
        return;
    trace("type");
    _game.type(
        _dice.pick(std::array{"Asha", "123456", " ", "%s%n", "<&\"'>", "नमस्ते 🂡", "a very long line of text, typed"}));
    if (_dice.oneIn(2))
        _game.pressKey(_dice.oneIn(3) ? Key::Backspace : Key::Enter);
}

void Monkey::pause() {
    const bool atTable = _game.app().getGamePlayLayer();
    // At most one branch runs, and each chance applies only if those before it have failed.
    if (_game.app().getTutorialLayer() && _dice.oneIn(2))
        hurry(_game, 2);
    else if (atTable && _dice.oneIn(400))
        playAlong(_dice.between(100, 400));
    else if (atTable && _dice.oneIn(25))
        playAlong(_dice.between(1, 6));
    else if (atTable && _dice.oneIn(10))
        waitForTurn();
    else if (_dice.oneIn(3))
        hurry(_game, _dice.between(0.1f, 0.8f));
    relaunchIfQuit();
}

/// Cards and piles only answer the finger then.
void Monkey::waitForTurn() {
    constexpr int kPatienceSeconds = 15;
    trace("wait for the turn");
    const test::TablePlayer player(_game);
    for (int waited = 0; waited < kPatienceSeconds && !player.isMyTurn() && !player.showsResult(); ++waited)
        hurry(_game, 1);
}

void Monkey::playAlong(double seconds) {
    trace(fmt::format("play along for {:.1f} s", seconds));
    const test::TablePlayer player(_game);
    const bool hadResult = player.showsResult();
    // Stops early when a result appears or, if one was showing at the start, when it goes away. A
    // part of a second counts as a whole one: 1.5 gives two passes.
    for (; seconds > 0 && player.showsResult() == hadResult; --seconds) {
        takeTurnIfDue();
        hurry(_game, 1);
    }
    look();
}

void Monkey::takeTurnIfDue() {
    test::TablePlayer player(_game);
    if (!player.isMyTurn())
        return;
    // A bid or move that can't be made is given up for now. playAlong() tries again a second later
    // if it is still the player's turn.
    try {
        if (player.table().phase == server::Phase::Bidding)
            player.bid(_game.hooks().suggestBid(_game.me()));
        else if (const std::optional<server::Play> play = _game.hooks().suggestMove(_game.me()))
            player.attempt(*play, test::Gesture::Drag);
    } catch (const std::runtime_error&) {
        // Something covers the table, or it shows what a hostile server has told it.
    }
}

void Monkey::relaunchIfQuit() {
    if (!mainLoop().isQuitting())
        return;
    trace("relaunch");
    _game.restart();
}

void Monkey::look() {
    // A set, so that a screen counts once per look however many nodes of its type are shown.
    std::set<std::string> shown;
    for (Node* node : Stage::shownNodes()) {
        // The name is worked out once per type. Types that are no screen are stored as empty,
        // which spares describing them again.
        const auto [entry, isNew] = _screenNames.try_emplace(typeid(*node));
        if (isNew)
            entry->second = screenNameOf(node);
        if (!entry->second.empty())
            shown.insert(entry->second);
    }
    for (const std::string& name : shown)
        ++_screens[name];
    trace(fmt::format("    {}", fmt::join(shown, " ")));
    if (_dice.oneIn(_looksPerPainting))
        _game.draw();
    else
        mainLoop().record();
}

void Monkey::note(const std::string& input, const std::string& detail) {
    ++_inputs[input];
    trace(input + ' ' + detail);
}

} // namespace soak
