/*
 * Alternates between a check and a random move until the check finds a lobby that reacts, or the
 * attempts run out and the search throws. Each round waits before it looks at the screen. The
 * moves favour controls whose captions promise a way out, but leave some room for chance, so that
 * an unhelpful button can't hold the search forever in one loop.
 */
#include "WayOut.h"

#include "Monkey.h"
#include "screens/lobby/MainScene.h"
#include "screens/private/JoinNewTableLayer.h"
#include "tutorial/TutorialChatLayer.h"

namespace soak {

using namespace engine;
using test::Stage;

namespace {

/// With the waits between them, far longer than any time-out of the game.
constexpr int kAttempts = 200;
// 200 attempts of 0.75 seconds make 150 seconds of waiting in all.
constexpr double kWaitSeconds = 0.75;

// Captions are in lower case, so the words must be too. The brackets in "[ok]" ask for a whole
// text or picture name, while a bare "close" also matches inside a longer one.
bool leadsOut(Node* control) {
    const std::string caption = captionOf(control);
    return std::ranges::any_of(std::array{"[ok]", "[yes]", "leave", "exit", "main menu", "i am back", "no, start",
                                          "skip", "real", "close", "cross", "keep account"},
                               [&](const char* word) { return caption.find(word) != std::string::npos; });
}

bool isWorkingLobby(test::Game& game) {
    const std::vector<Node*> inFront = Targets::onScreen().inFront;
    const Node* tile = Stage::findText("Play With Friends");
    const auto answered = [] { return Stage::find<JoinNewTableLayer>() || Stage::find<TutorialChatLayer>(); };
    // If one of the two layers is already open, a tap on the tile could prove nothing. A tile
    // behind a dimming layer doesn't count either.
    if (game.me().empty() || std::ranges::find(inFront, tile) == inFront.end() || answered())
        return false;
    game.tap(tile);
    if (!answered())
        return false;
    if (Stage::find<JoinNewTableLayer>())
        game.pressBack();
    return true;
}

void tryOneThing(test::Game& game, Dice& dice) {
    const Targets targets = Targets::onScreen();
    std::vector<Node*> choices = targets.controls;
    if (!dice.oneIn(5))
        std::erase_if(choices, std::not_fn(leadsOut));
    // With choices at hand, four rounds in five tap one of them. The rest fall to the middle of
    // the screen one time in four, otherwise to the back key.
    if (!choices.empty() && !dice.oneIn(5)) {
        Node* control = dice.pick(choices);
        // The caption is read before the tap, which may destroy the node.
        trace("way out: tap " + captionOf(control));
        game.tap(control);
    } else if (dice.oneIn(4)) {
        trace("way out: tap the middle");
        game.tap(visibleSize().center());
    } else {
        trace("way out: back");
        game.pressBack();
    }
}

} // namespace

void findWayOut(test::Game& game, Dice& dice) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        hurry(game, kWaitSeconds);
        if (isWorkingLobby(game))
            return;
        tryOneThing(game, dice);
    }
    game.snapshot("no-way-out");
    throw std::runtime_error(fmt::format("No way out, logged in as \"{}\", from:\n{}", game.me(), Stage::describe()));
}

} // namespace soak
