/*
 * Plays the tutorial on the stage as a learner would and fails as soon as it departs from the
 * script. The constructor opens the first box; goOn then moves from box to box, tapping NEXT,
 * making the touches that kLessons lists for the box and waiting for the next title. Each touch
 * waits for the pointing finger, checks that it rests on the expected node and taps at its tip.
 * With fidgets set, everything else is tapped first to show that it changes nothing, and with an
 * album named, pictures are taken along the way.
 */
#include "Pupil.h"

#include "player/SeenTable.h"
#include "table/TableTags.h"
#include "table/floor/TableSprite.h"
#include "table/seat/PlayerHandSprite.h"
#include "table/sprites/CardSprite.h"
#include "table/sprites/EarnedSprite.h"
#include "table/sprites/HouseSprite.h"
#include "tutorial/TutorialInfoLayer.h"

#include <gtest/gtest.h>

using namespace engine;
using enum TouchState;

namespace test {
namespace {

// One box of the tutorial. Boxes are numbered from 1, so box n is found at index n - 1.
struct Lesson {
    const char* title;
    /// What its NEXT leads to.
    std::vector<std::pair<TouchState, const char*>> touches{};
};

// Must follow the order of the tutorial. Titles are matched against the labels on the stage,
// including the line break and spaces in one of them. A target such as "7D" is a card in the hand,
// and "on 5D" is the pile on the floor that holds that card; nodeOf resolves them.
const Lesson kLessons[Pupil::kBoxes] = {
    {"About Zirn Card game"},
    {"Card Distribution"},
    {"BID Number", {{QueenToBid, "QS"}, {BidButton, "Bid"}, {None, "OK"}}},
    {"Your First Move"},
    {"What is a house/ghar?", {{SevenToBuild, "7D"}, {LooseFive, "on 5D"}, {ConfirmHouse, "Done"}}},
    {"Valid Move"},
    {"Breakable House"},
    {"Cemented (or Pakka)\n             House",
     {{FourToBuild, "4C"}, {SevenToBuildOn, "on 7H"}, {CementedEleven, "on JC"}, {ConfirmInvalidMove, "Done"}}},
    {"Invalid Move"},
    {"How to earn a house?", {{SevenToEarn, "7S"}, {LooseSeven, "on 7H"}, {PocketSevens, "pocket"}}},
    {"Earned Points"},
    {"How to pick a zirn?", {{QueenToEarn, "QS"}, {HouseOfTwelve, "on 5D"}, {PocketTwelve, "pocket"}}},
};

std::string nameOf(const CardSprite* sprite) {
    const Card card(faceOf(*sprite));
    // Value and suit index into the two strings, whose "?" stands at 0: value 12 and suit 4 give
    // "QS".
    return {"?A23456789TJQK"[card.value], "?CDHS"[static_cast<int>(card.suit)]};
}

} // namespace

Pupil::Pupil(Game& game) : _game(game) {
    constexpr const char* kTile = "vexlo_mainscreen_2btn.png";
    // The tile is tapped twice: first to reach the question answered with NO, and again once Play
    // Tutorial has been chosen.
    _game.tapPicture(kTile);
    _game.tapText("NO");
    _game.tapText("Play Tutorial");
    _game.tapPicture(kTile);
    waitForBox(1);
    _game.run(1); // The seats fly in.
}

void Pupil::fail(const std::string& problem) const {
    // Throws instead of recording a failure, because the later steps can't go on from a wrong
    // state. The message includes what is on the stage.
    throw std::runtime_error(problem + "\n" + Stage::describe());
}

void Pupil::waitUntil(const std::function<bool()>& done, const std::string& what) {
    if (!_game.runUntil(done, 15))
        fail("Waited in vain for " + what);
}

// Writes the table as one line that can be compared, such as "hand QS 7D | floor 5:2C+3D | backs 4
// | points 0 0*". The top seat contributes just its number of cards, and a star marks an earned
// pile that holds some.
std::string Pupil::table() const {
    std::string seen = "hand";
    for (const CardSprite* card : layer().getMySeat()->cardSprites())
        seen += " " + nameOf(card);
    seen += " | floor";
    for (const HouseSprite* pile : layer().getFloor()->houseSprites()) {
        seen += " " + std::to_string(pile->house.value) + ":";
        for (const CardSprite* card : pile->cardSprites())
            seen += (seen.back() == ':' ? "" : "+") + nameOf(card);
    }
    seen += " | backs " + std::to_string(layer().getSeats().at(SeatPosition::Top)->cardSprites().size()) + " | points";
    for (const bool mine : {true, false}) {
        EarnedSprite* box = layer().getFloor()->earnedPile(mine);
        seen += " " + Stage::texts(box).at(0) + (box->cardSprites().empty() ? "" : "*");
    }
    return seen;
}

void Pupil::waitForBox(int box) {
    // The number after the last box stands for the closing congratulations, which has no entry in
    // kLessons.
    const std::string title = box > kBoxes ? "Congratulations!" : kLessons[box - 1].title;
    waitUntil([&] { return Stage::findText(title); }, title);
    if (const auto* view = Stage::find<ScrollView>()) {
        // What is taller than the view scrolls: all of it must be within reach, and its top must show first.
        constexpr float kSlack = 0.5f;
        // Labels are measured against the scrolled content, not the visible part, so text below
        // the edge is fine as long as scrolling can reach it.
        const Rect reach = view->getContent()->getWorldBox();
        for (const Label* label : Stage::findAll<Label>(view->getContent())) {
            const Rect box = label->getWorldBox();
            EXPECT_TRUE(box.minX() >= reach.minX() - kSlack && box.maxX() <= reach.maxX() + kSlack &&
                        box.minY() >= reach.minY() - kSlack && box.maxY() <= reach.maxY() + kSlack)
                << title << ": \"" << label->getString() << "\" is cut off";
        }
        // The minimum offset is the position that shows the top of the content.
        EXPECT_NEAR(view->getOffset().y, view->getMinOffset().y, kSlack) << title << " doesn't show its top first";
    }
    look("box" + std::to_string(box));
}

void Pupil::goOnFrom(int box) {
    if (fidgets) {
        // While "Invalid Move" is open, Done only opens it anew.
        std::vector<Node*> buttons{layer().getStep() == ConfirmInvalidMove ? nodeOf("Done") : nullptr};
        // The buttons of the box itself would turn the page, so they are spared too.
        for (Node* button : Stage::findAll<Button>(Stage::find<TutorialInfoLayer>()))
            buttons.push_back(button);
        tapAllBut(buttons);
    }
    _game.tapText("NEXT");
    // A box without touches leads straight to the next one.
    for (const auto& [step, target] : kLessons[box - 1].touches)
        touch(step, target);
    waitForBox(box + 1);
}

// Needs a box of at least 2, as the title of the one before is looked up.
void Pupil::goBackFrom(int box) {
    _game.tapText("PRV");
    waitForBox(box - 1);
}

void Pupil::goOn(int from, int to) {
    for (int box = from; box < to; ++box)
        goOnFrom(box);
}

// Finds the node a target names: controls and the pocket first, then cards in the hand, then piles
// on the floor. Gives null when the target isn't there at the moment.
Node* Pupil::nodeOf(const std::string& target) const {
    if (target == "Bid" || target == "Done")
        return layer().getChildByTag(target == "Bid" ? tableTag::kBidControls : tableTag::kDoneButton);
    if (target == "OK")
        return Stage::findPicture("vexlo_tutorial_playbtn.png");
    if (target == "pocket")
        return layer().getFloor()->earnedPile(true);
    for (CardSprite* card : layer().getMySeat()->cardSprites())
        if (nameOf(card) == target)
            return card;
    for (HouseSprite* pile : layer().getFloor()->houseSprites())
        for (const CardSprite* card : pile->cardSprites())
            if ("on " + nameOf(card) == target)
                return pile;
    return nullptr;
}

Vec2 Pupil::waitForFinger(TouchState step, const std::string& target) {
    const auto finger = [this] { return layer().getChildByTag(tutorialTag::kFinger); };
    // Both conditions are needed, since a finger may be missing when the step begins.
    waitUntil([&] { return layer().getStep() == step && finger(); }, "the finger on " + target);
    const Vec2 tip = finger()->getPosition();
    if (const Node* node = nodeOf(target); !node || !node->containsWorldPoint(tip))
        fail("The finger misses " + target);
    return tip;
}

void Pupil::touch(TouchState step, const std::string& target) {
    const Vec2 tip = waitForFinger(step, target);
    if (fidgets)
        tapAllBut({nodeOf(target)});
    // The picture comes after the fidgeting, which must have left the table as it was, so the tip
    // found above is still the right place to tap.
    look("step" + std::to_string(static_cast<int>(step)));
    _game.tap(tip);
}

void Pupil::tapAllBut(const std::vector<Node*>& spared) {
    constexpr float kSpacing = 55; // Less than any card or button.
    // The step, the cards and all visible texts together; a stray tap that changes any of them is
    // caught by the comparison at the end.
    const auto state = [this] { return std::tuple(layer().getStep(), table(), Stage::texts()); };
    const Node* settings = layer().getChildByTag(tableTag::kSettingsButton);
    _game.run(1); // The last move may still be settling.
    const auto before = state();
    // The grid starts half a spacing in, at 27.5, and goes on to 82.5, 137.5 and so on across the
    // visible area.
    for (float y = kSpacing / 2; y < visibleSize().height; y += kSpacing) {
        for (float x = kSpacing / 2; x < visibleSize().width; x += kSpacing) {
            const auto isHit = [&](const Node* node) { return node && node->containsWorldPoint({x, y}); };
            // Leaves out the settings button as well as the spared nodes; a null among them counts
            // as not hit.
            if (!isHit(settings) && std::ranges::none_of(spared, isHit))
                _game.tap({x, y});
        }
    }
    EXPECT_EQ(state(), before);
}

void Pupil::look(const std::string& name) {
    // Counting from 100 keeps the numbers at three digits, so the files sort in the order they
    // were taken: the first might be "album-100-box1".
    if (!album.empty())
        _game.snapshot(album + "-" + std::to_string(100 + _looks++) + "-" + name);
}

} // namespace test
