/*
 * Checks everything that runs on game time: actions on nodes, timers of the scheduler, and the
 * main loop's pause and queue. The stage supplies the time, so a step is one frame of a chosen
 * length and a run is a stretch of frames, without real waiting. Callbacks leave notes in the log,
 * and the tests compare which of them came, and when.
 */
#include "EngineTest.h"

#include <thread>

namespace engine {
namespace {

// Offers a node already on the screen, because actions stand still on a node that is not. The
// second name below only sorts the timer tests into a suite of their own.
class Actions : public EngineTest {
protected:
    Node* node = screen->add(Node::create());
};

using Ticks = Actions;

TEST_F(Actions, ASequenceCarriesLeftoverTimeAndEndsExactly) {
    node->runAction(act::sequence(act::moveTo(1, {100.1f, 0}), note("there"),
                                  act::spawn(act::fadeOut(2), act::scaleTo(1, 3)), note("done")));
    // The first frame spends 1 s on the move and hands 0.5 s on to the spawn, where the scale gets
    // halfway from 1 to 3, so 2. The second brings the fade to exactly 2 s.
    stage.frameStep = std::chrono::milliseconds(1500);
    stage.step();
    EXPECT_EQ(node->getPosition(), Vec2(100.1f, 0));
    EXPECT_FLOAT_EQ(node->getScale(), 2);
    EXPECT_THAT(takeLog(), ElementsAre("there"));
    stage.step();
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_THAT(log, ElementsAre("done"));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(Actions, EasingsBendTheWayButNotItsEnd) {
    // At half time the curves give 0.5² = 0.25, √0.5 = 0.7071, 2⁻⁵ = 0.03125 and 1 - 2⁻⁵ = 0.96875
    // of the 100 points.
    const std::pair<Easing, float> halfway[] = {
        {ease::in(2), 25}, {ease::out(2), 70.71f}, {ease::exponentialIn(), 3.125f}, {ease::exponentialOut(), 96.875f}};
    for (const auto& [easing, x] : halfway) {
        node->setPosition({});
        node->runAction(act::moveTo(1, {100, 0}).eased(easing));
        stage.run(0.5);
        EXPECT_THAT(node->getPosition(), IsAt(x, 0));
        stage.run(0.5);
        EXPECT_EQ(node->getPositionX(), 100);
    }
}

TEST_F(Actions, RelativeMovesAndTurnsAddUpAndRotateToTakesTheShortWay) {
    node->runAction(act::moveBy(1, {100, 0}));
    node->runAction(act::repeat(act::moveBy(0.5, {10, 20}), 3));
    node->runAction(act::rotateBy(1, 300));
    node->runAction(act::rotateBy(2, 50));
    stage.run(2);
    // Moves that overlap add up: 100 + 3 × 10 = 130 and 3 × 20 = 60. The turns give 300 + 50 =
    // 350.
    EXPECT_THAT(node->getPosition(), IsAt(130, 60));
    EXPECT_NEAR(node->getRotation(), 350, 0.01);

    // From 350 to 10 the short way is 20 degrees forwards; halfway lies 360, which reads as 0.
    node->runAction(act::rotateTo(1, 10));
    stage.run(0.5);
    EXPECT_NEAR(node->getRotation(), 0, 0.01);
}

TEST_F(Actions, SelfRemovalStillRunsTheInstantStepsButStoppingDoesNot) {
    // Steps that take no time still run after the removal in the same go, but the delay never
    // ends, since the node has left the screen.
    node->runAction(act::sequence(act::removeSelf(), note("instant"), act::delay(0.01), note("timed")));
    screen->runAction(act::sequence([&] { screen->stopAllActions(); }, note("stopped")));
    stage.run(1);
    EXPECT_THAT(log, ElementsAre("instant"));
}

TEST_F(Actions, TheyWaitForEntryAndSurviveReparentingButNotCleanUp) {
    // The reference keeps the card alive while it has no parent.
    const Ref<Node> card = Node::create();
    card->runAfter(1, note("landed"));
    card->runAfter(1, note("tagged"), 5);
    card->runAfter(2, note("too late"));
    stage.run(3);
    screen->addChild(card);
    stage.run(0.6);
    // At 0.6 s the card changes parents, and its waits go on: the first one ends after 0.4 s more.
    // Unscheduling touches timers, not these actions.
    node->addChild(card);
    card->unscheduleAll();
    card->stopActionByTag(5);
    EXPECT_THAT(log, IsEmpty());
    stage.run(0.4);
    // Unlike the move above, this cleans the card up, so the wait of two seconds does not resume
    // when the card returns.
    node->removeFromParent();
    screen->addChild(card);
    stage.run(3);
    EXPECT_THAT(log, ElementsAre("landed"));
}

TEST_F(Actions, ForeverKeepsItsPaceAndAnInstantOneRunsOnceAFrame) {
    int rounds = 0;
    int frames = 0;
    node->runAction(act::forever(act::sequence(act::delay(0.1), [&] { ++rounds; })));
    // An endless action without duration would never let the frame finish if it repeated within
    // it. Here 10 s of 0.25 s frames give 40 runs, while the delay of 0.1 s gets its full 100
    // rounds.
    node->runAction(act::forever([&] { ++frames; }));
    stage.frameStep = std::chrono::milliseconds(250);
    stage.run(10);
    EXPECT_EQ(rounds, 100);
    EXPECT_EQ(frames, 40);
}

TEST_F(Actions, AStoppedBlinkLeavesTheNodeVisible) {
    node->runAction(act::forever(act::blink(1, 1)));
    // A quarter into the second round, where the blink hides the node.
    stage.run(1.25);
    EXPECT_FALSE(node->isVisible());
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, AnAnimationShowsItsPicturesInTurn) {
    Sprite* sprite = screen->add(Sprite::create());
    const Image image = imageOf({2, 2}, color::kRed);
    sprite->runAction(act::forever(act::animate({picture("a.png", image), picture("b.png", image)}, 0.2f)));
    // Starting at 0.1 puts each look into the middle of a picture's 0.2 s: at 0.1, 0.3 and 0.5,
    // when the first is shown again.
    stage.run(0.1);
    for (const char* name : {"a.png", "b.png", "a.png"}) {
        EXPECT_EQ(sprite->getPictureName(), name);
        stage.run(0.2);
    }
}

TEST_F(Ticks, ReschedulingChangesTheIntervalAndATickMayUnscheduleItself) {
    int runs = 0;
    scheduler().schedule(this, "tick", 10, note("replaced"));
    // The same target and key replace the earlier timer, so its note never comes.
    scheduler().schedule(this, "tick", 0.5, [&](float seconds) {
        EXPECT_NEAR(seconds, 0.5, 0.02);
        if (++runs == 200)
            scheduler().unschedule(this, "tick");
    });
    // After 99.9 s the timer has run 199 times. The 200th is due at 100 s, so small errors must
    // not pile up over the runs.
    stage.run(99.9);
    EXPECT_TRUE(scheduler().isScheduled(this, "tick"));
    stage.run(0.1);
    EXPECT_FALSE(scheduler().isScheduled(this, "tick"));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Ticks, WhatStartsInAFrameIsNotChargedTheTimeBeforeIt) {
    Scheduler::runOnMainThread([&] { node->runAfter(1, note("action")); });
    node->runAfter(0, [&] { node->scheduleOnce("once", 1, note("tick")); });
    // Both waits of one second begin within this frame of thirty seconds. Charged with it, they
    // would end at once.
    stage.clock().advance(std::chrono::seconds(30));
    stage.step();
    EXPECT_NEAR(mainLoop().quietTime(), 1, 0.001);
    stage.run(0.9);
    EXPECT_THAT(log, IsEmpty());
    stage.run(5);
    EXPECT_THAT(log, ElementsAre("action", "tick"));
    // With nothing left to wait for, the quiet time is infinite.
    EXPECT_TRUE(std::isinf(mainLoop().quietTime()));
}

TEST_F(Ticks, APausedGameStandsStillButDrainsTheQueue) {
    node->scheduleOnce("once", 1, note("tick"));
    mainLoop().stopAnimation();
    mainLoop().pause();
    std::thread([&] { Scheduler::runOnMainThread(note("queued")); }).join();
    stage.run(5);
    // These thirty seconds pass during the pause and must not count after it: with them, the timer
    // would fire within the next 0.9 s.
    stage.clock().advance(std::chrono::seconds(30));
    mainLoop().resume();
    mainLoop().startAnimation();
    stage.run(0.9);
    EXPECT_THAT(takeLog(), ElementsAre("queued"));

    node->pause();
    stage.run(5);
    EXPECT_THAT(log, IsEmpty());
    node->resume();
    // The timer had run 0.9 s before the node was paused, so 0.2 s more complete its second.
    stage.run(0.2);
    EXPECT_THAT(log, ElementsAre("tick"));
}

} // namespace
} // namespace engine
