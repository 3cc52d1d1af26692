/*
 * Checks the tree of nodes and the stack of scenes: geometry, the order of children, entering and
 * leaving, and how long a node lives. Probe nodes write their entry, exit and death into the
 * fixture's log and can run a hook in the middle of either change. Removed nodes and replaced
 * scenes are dealt with at frame ends, so many checks come in pairs, before and after a step.
 */
#include "EngineTest.h"

namespace engine {
namespace {

using SceneGraph = EngineTest;

/// Logs its life.
class Probe : public Layer {
public:
    Probe(std::vector<std::string>& log, std::string name) : _log(log) { setName(std::move(name)); }
    ~Probe() override { _log.push_back("~" + getName()); }

    void onEnter() override {
        // Logs before the hook runs, so whatever the hook sets off comes later in the log.
        _log.push_back("+" + getName());
        if (entered)
            entered();
    }
    void onExit() override {
        _log.push_back("-" + getName());
        if (exited)
            exited();
    }

    std::function<void()> entered;
    std::function<void()> exited;

private:
    // Held by reference, so the log has to outlive the node; the fixture declares it before the
    // stage.
    std::vector<std::string>& _log;
};

TEST_F(SceneGraph, BoxesAreInTheParentsSpaceWithScaleAndClockwiseRotation) {
    // The two scales cancel out in the world, where the node's corner lies at 100 + 2 * 10 = 120
    // and 200 + 2 * 10 = 220. Turned clockwise, its 40 points of width run straight down, to 120,
    // 180.
    Node* parent = screen->add(Node::create({10, 10}), {.at = {100, 200}, .scale = 2});
    Node* node = parent->add(Node::create({40, 20}), {.at = {10, 10}, .scale = 0.5});
    node->setRotation(90);

    EXPECT_THAT(node->getBoundingBox().origin, IsAt(10, -10));
    EXPECT_NEAR(node->getBoxWidth(), 10, 0.01);
    EXPECT_THAT(node->toWorld({40, 0}), IsAt(120, 180));
    EXPECT_THAT(node->toLocal({120, 180}), IsAt(40, 0));

    // A scale of 0 cannot be undone to find the local point, so even the node's own position must
    // count as outside.
    node->setScale(0);
    EXPECT_FALSE(node->containsWorldPoint({120, 220}));
}

TEST_F(SceneGraph, LayersIgnoreTheirAnchorUnlessTold) {
    EXPECT_EQ(screen->getContentSize(), visibleSize());
    Layer* layer = screen->add(ColorLayer::create(color::kRed, {100, 50}), {.at = {200, 200}});
    EXPECT_THAT(layer->getBoundingBox().origin, IsAt(200, 200));
    // Shrinks about the middle, which stays at 250, 225 although the position means the lower left
    // corner.
    layer->setScale(0.5);
    EXPECT_THAT(layer->getBoundingBox().center(), IsAt(250, 225));
    layer->useAnchor(anchor::kCenter);
    EXPECT_THAT(layer->getBoundingBox().center(), IsAt(200, 200));
}

TEST_F(SceneGraph, ChildrenOrderByZThenArrivalAndTagsMayRepeat) {
    Node* first = screen->add(Node::create(), {.z = 1, .tag = 7});
    Node* under = screen->add(Node::create(), {.z = -1});
    Node* second = screen->add(Layer::create(), {.z = 1, .tag = 7});
    EXPECT_THAT(screen->getChildren(), ElementsAre(under, first, second));
    // The search ends at the first node with the tag, which is no layer, and does not go on to the
    // second.
    EXPECT_EQ(screen->getChildByTag<Layer>(7), nullptr);

    // Setting the same z again counts as a new arrival and moves the node behind its equal in the
    // list.
    first->setLocalZOrder(1);
    EXPECT_THAT(screen->getChildren(), ElementsAre(under, second, first));
    // Takes away only the first match, which is now the second node; a tag nobody has changes
    // nothing.
    screen->removeChildByTag(7);
    screen->removeChildByTag(99);
    EXPECT_THAT(screen->getChildren(), ElementsAre(under, first));
}

TEST_F(SceneGraph, AChildAddedDuringEntryEntersAtOnceAndOnlyOnce) {
    auto* parent = make<Probe>(log, "parent");
    auto* early = parent->add(make<Probe>(log, "early"));
    // Children enter before their parent, so the sibling arrives while the parent is still working
    // through its list. It must be neither missed nor entered twice.
    early->entered = [&] { parent->add(make<Probe>(log, "sibling")); };
    parent->entered = [&] { parent->add(make<Probe>(log, "late")); };
    screen->addChild(parent);
    EXPECT_THAT(log, ElementsAre("+early", "+sibling", "+parent", "+late"));
}

TEST_F(SceneGraph, ANodeMayRemoveItselfWhileEnteringOrLeavingAndLivesUntilTheFrameEnds) {
    auto* node = make<Probe>(log, "node");
    const Weak<Probe> weak = node;
    // The removal on entry triggers the exit, whose hook removes the node once more.
    node->entered = node->exited = [node] { node->removeFromParent(); };
    screen->addChild(node);
    node->post(note("posted"));
    const auto late = guarded(node, note("late"));
    // It is off the tree at once but stays alive until the step below, where the posted call still
    // runs before the node dies.
    EXPECT_EQ(screen->getChildrenCount(), 0u);
    EXPECT_TRUE(weak);

    stage.step();
    auto call = late;
    // The node is dead by now, so the guarded note must not be written.
    call();
    EXPECT_FALSE(weak);
    EXPECT_THAT(log, ElementsAre("+node", "-node", "posted", "~node"));
}

TEST_F(SceneGraph, AConstructorMayAttachItsNodeAndAFailedInitGivesNull) {
    struct SelfAttaching : Node {
        // The parent takes hold of the node before make has finished with it.
        explicit SelfAttaching(Node* parent) { parent->addChild(this); }
    };
    struct Failing : Node {
        bool init() override { return false; }
    };
    const Weak<Node> node = make<SelfAttaching>(screen);
    EXPECT_EQ(make<Failing>(), nullptr);
    stage.step();
    // Just the parent's reference is left, neither lost nor doubled.
    EXPECT_EQ(node->getReferenceCount(), 1);
}

TEST_F(SceneGraph, TheLastReplacementWinsInTheNextFrameAfterTheOldSceneHasDied) {
    stage.show(make<Probe>(log, "old"));
    auto* wanted = make<Probe>(log, "new");
    wanted->entered = [&] { EXPECT_EQ(scenes().getScreen(), wanted); };
    // Overtaken by the next call before a frame has passed, so it dies without ever entering.
    scenes().replace(Scene::create(make<Probe>(log, "skipped")));
    scenes().replace(Scene::create(wanted));
    // Replacing waits for the next frame, so the caller's scene is still in place.
    EXPECT_EQ(scenes().getScreen()->getName(), "old");

    stage.step();
    EXPECT_THAT(log, ElementsAre("+old", "~skipped", "-old", "~old", "+new"));
    scenes().getRunningScene()->addChild(Node::create(), 5000);
    EXPECT_EQ(scenes().getRunningScene()->getChildren()[1], wanted);
}

TEST_F(SceneGraph, ACoveredSceneKeepsItsActionsAndPoppingTheLastOneQuits) {
    screen->runAfter(1, note("resumed"));
    scenes().push(Scene::create());
    stage.run(5);
    // A level at or above the present depth pops nothing.
    scenes().popToLevel(2);
    scenes().popToLevel(7);
    EXPECT_EQ(scenes().getDepth(), 2);
    EXPECT_THAT(log, IsEmpty());

    scenes().popToLevel(1);
    // The five covered seconds did not count, so the action still needs its full second.
    stage.run(1.1);
    EXPECT_THAT(log, ElementsAre("resumed"));
    EXPECT_FALSE(mainLoop().isQuitting());
    scenes().pop();
    EXPECT_TRUE(mainLoop().isQuitting());
}

TEST_F(SceneGraph, TheDesignResolutionKeepsOneSide) {
    view().open("", {1080, 1920});
    view().setDesignResolution({640, 960}, ResolutionPolicy::FixedWidth);
    // 1080 / 640 = 1.6875, and 1920 / 1.6875 is about 1137.8, rounded up to 1138.
    EXPECT_EQ(visibleSize(), Size(640, 1138));
    view().open("", {1536, 2048});
    view().setDesignResolution({640, 960}, ResolutionPolicy::FixedHeight);
    // 2048 / 960 is about 2.133, which makes the 1536 pixels 720 points wide.
    EXPECT_EQ(visibleSize(), Size(720, 960));
}

TEST_F(SceneGraph, CustomEventListenersMayChangeTheListWhileItRuns) {
    events().listenOnce("shown", [&] {
        log.push_back("once");
        // The listener is off the list before it runs, so this inner call cannot start it again.
        events().dispatch("shown");
        // Added while a round is running, it is first called in the next one.
        events().listenOnce("shown", note("added"));
    });
    events().dispatch("shown");
    EXPECT_THAT(takeLog(), ElementsAre("once"));

    events().listen("shown", [&](void* data) {
        // Removes this listener and the one after it, which must then be skipped in the same
        // round.
        events().removeAll("shown");
        log.push_back(data == screen ? "data" : "no data");
    });
    events().listenOnce("shown", note("removed"));
    events().dispatch("shown", screen);
    EXPECT_THAT(log, ElementsAre("added", "data"));
    EXPECT_FALSE(events().hasListeners("shown"));
}

} // namespace
} // namespace engine
