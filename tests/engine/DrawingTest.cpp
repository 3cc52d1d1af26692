/*
 * Paints small scenes and compares single pixels with colours worked out by hand. Test pictures
 * are made from functions of the place, mostly put at one middle point, and probed at offsets from
 * it, so expected values follow from size, scale and opacity. Other tests compare picture pointers
 * to prove that stretched pictures are shared, or whole frames to prove that partial repainting
 * equals a full one.
 */
#include "EngineTest.h"

#include "engine/graphics/BitmapCache.h"
#include "engine/host/Offscreen.h"
#include "engine/scene/Prerender.h"

namespace engine {
namespace {

class Drawing : public EngineTest {
protected:
    static constexpr Vec2 kMiddle{300, 300};

    /// 100 points square, at kMiddle.
    static Sprite* sprite(const std::function<Color(Vec2)>& paint) {
        Sprite* sprite = Sprite::create(Texture::create(imageOf({100, 100}, paint)));
        sprite->setPosition(kMiddle);
        return sprite;
    }
    static Sprite* sprite(Color color) {
        return sprite([color](Vec2) { return color; });
    }

    // Offsets are in points from kMiddle, so an unscaled test sprite reaches from -50 to 50 on
    // both axes.
    void expectColors(std::initializer_list<std::pair<Vec2, Color>> fromMiddle) {
        for (const auto& [offset, color] : fromMiddle)
            EXPECT_THAT(stage.colorAt(kMiddle + offset), LooksLike(color)) << "at " << offset.x << ',' << offset.y;
    }
};

using namespace color;

TEST_F(Drawing, SpritesTurnClockwiseAndMirror) {
    // Red fills the upper left quarter. The last two points lie on either side of the left edge.
    Sprite* corner = screen->add(sprite([](Vec2 at) { return at.x < 0.5 && at.y > 0.5 ? kRed : kBlue; }));
    expectColors({{{-25, 25}, kRed}, {{25, 25}, kBlue}, {{-50, 49}, kRed}, {{-51, 49}, kBlack}});
    // A quarter turn clockwise carries the red quarter to the upper right.
    corner->setRotation(90);
    expectColors({{{49, 49}, kRed}, {{-25, 25}, kBlue}});
    // The square now stands on its tip, which reaches about 70.7 points from the middle: 60
    // straight up is inside the red quarter, while the old corner at 45, 45 is outside.
    corner->setRotation(45);
    expectColors({{{0, 60}, kRed}, {{0, -60}, kBlue}, {{45, 45}, kBlack}});
    corner->setRotation(0);
    corner->setFlippedY(true);
    expectColors({{{-25, -25}, kRed}});
    corner->setScale(200); // Far larger than any texture may be.
    // The middle of the screen now lies 500 points down and left of the sprite's centre, within
    // the red quarter of the flipped picture.
    corner->setPosition(kMiddle + Vec2(500, 500));
    expectColors({{{0, 0}, kRed}});
}

TEST_F(Drawing, ShrunkenArtIsAveragedWithoutDarkFringes) {
    screen->add(ColorLayer::create(kWhite));
    // Makes 200 stripes, clear and red in turn. At a quarter of the size several share a pixel,
    // and half red over white gives 255, 128, 128. Red below 255 would mean that the colour of the
    // clear stripes had leaked in.
    Sprite* stripes = screen->add(sprite([](Vec2 at) { return static_cast<int>(at.x * 200) % 2 ? kRed : kClear; }));
    stripes->setScale(0.25);
    for (const float degrees : {0, 30}) {
        stripes->setRotation(degrees);
        expectColors({{{0, 0}, {255, 128, 128}}, {{1, 0}, {255, 128, 128}}, {{2, 3}, {255, 128, 128}}});
    }
}

TEST_F(Drawing, NegativeZLiesUnderTheParentAndGlobalZOverEverything) {
    Sprite* parent = screen->add(sprite(kRed));
    Sprite* child = parent->add(sprite(kBlue), {.at = parent->getCenter(), .z = -1});
    expectColors({{{0, 0}, kRed}});
    // Green covers both others, until the global order lifts the blue child above it, out of its
    // parent's place.
    screen->add(sprite(kGreen), {.z = 10});
    child->setGlobalZOrder(1);
    expectColors({{{0, 0}, kBlue}});
}

TEST_F(Drawing, OpacityReachesChildrenOnlyWhenItCascades) {
    Node* parent = screen->add(Node::create());
    parent->add(sprite(kWhite))->setColor(kGreen);
    // Without cascading the child ignores this; with it, 128 of 255 over black leaves half the
    // green.
    parent->setOpacity(128);
    expectColors({{{0, 0}, kGreen}});
    parent->setCascadeOpacity(true);
    expectColors({{{0, 0}, {0, 128, 0}}});
}

TEST_F(Drawing, ATintedSeeThroughPictureBlendsWithWhatLiesUnder) {
    struct Case {
        Color picture;
        Color tint;
        int opacity;
        Color seen;
    };
    const Color ground{100, 100, 100};
    for (const auto& [picture, tint, opacity, seen] : {
             // Half of the picture and half of the ground: (200 + 100) / 2 = 150, and likewise 100
             // and 70.
             Case{{200, 100, 40, 128}, kWhite, kOpaque, {150, 100, 70}},
             Case{{200, 100, 40, 128}, {128, 255, 0}, 128, {100, 100, 75}},
             Case{{200, 100, 40}, {128, 255, 0}, kOpaque, {100, 100, 0}},
             Case{{200, 100, 40}, kWhite, 0, ground},
         }) {
        screen->removeAllChildren();
        screen->add(ColorLayer::create(ground, visibleSize()));
        Sprite* shown = screen->add(sprite(picture));
        shown->setColor(tint);
        shown->setOpacity(opacity);
        expectColors({{{0, 0}, seen}, {{-49, 49}, seen}, {{52, 0}, ground}});
    }
}

TEST_F(Drawing, APictureOfAFewPixelsCoversThemAllAndNoMore) {
    // Narrower than the four pixels that are blended at a time, and at an odd place.
    screen->add(ColorLayer::create(kBlue, visibleSize()));
    screen->add(Sprite::create(Texture::create(imageOf({7, 3}, kRed.withAlpha(200)))), {.at = kMiddle});
    // An alpha of 200 leaves 200 of the red and lets 55 of the blue through.
    const Color red{200, 0, 55};
    // The picture reaches 3.5 points sideways and 1.5 up and down, so the last three points must
    // stay blue.
    expectColors({{{-3, 0}, red}, {{3, 0}, red}, {{-4.5, 0}, kBlue}, {{4.5, 0}, kBlue}, {{0, 2.5}, kBlue}});
}

TEST_F(Drawing, ANineSliceKeepsItsBordersAndLeavesItsChildrenAlone) {
    // The frame is a fifth of 30 points, so 6 points wide.
    const auto framed = [](Vec2 at) { return std::min({at.x, at.y, 1 - at.x, 1 - at.y}) < 0.2 ? kRed : kBlue; };
    NineSlice* panel = screen->add(NineSlice::create(picture("p.png", imageOf({30, 30}, framed))), {.at = kMiddle});
    Node* child = panel->add(Node::create({5, 5}));
    panel->setContentSize({400, 200});
    // The left edge is at -200 and its border ends at -194, between the two points probed. Plain
    // stretching would have made the border 80 points wide.
    expectColors({{{-195, 0}, kRed}, {{-193, 0}, kBlue}, {{0, 95}, kRed}, {{0, 92}, kBlue}});
    EXPECT_EQ(child->getWorldBox().size, Size(5, 5));

    // Two borders of 6 do not fit into 10 points, yet the edge must stay red and the middle blue.
    panel->setContentSize({10, 10});
    // Without a picture a nine-slice must draw nothing and disturb nothing.
    screen->add(NineSlice::create());
    expectColors({{{-5, 0}, kRed}, {{0, 0}, kBlue}});
}

TEST_F(Drawing, NineSlicesOfOnePictureAndSizeShareTheirStretch) {
    picture("p.png", imageOf({30, 30}, kRed));
    const auto stretch = [](Size size) { return NineSlice::create("p.png", size)->getPicture(); };
    EXPECT_EQ(stretch({400, 200}), stretch({400, 200}));
    // One point more in height is enough to need a picture of its own.
    EXPECT_NE(stretch({400, 200}), stretch({400, 201}));
}

TEST_F(Drawing, AStretchRenderedAheadIsReadyAtItsFirstFrame) {
    picture("p.png", imageOf({30, 30}, kRed));
    preparePictures({"p.png"});
    NineSlice* early = NineSlice::create("p.png", {400, 200});
    early->setPosition(kMiddle);
    // Renders the stretch although the panel was never added to the screen.
    prerender(*early);
    const PicturePtr stretch = early->getPicture();
    // More other stretches than are remembered for their own sake.
    for (int width = 1; width <= 100; ++width)
        NineSlice::create("p.png", {static_cast<float>(width), 10})->getPicture();

    NineSlice* later = screen->add(NineSlice::create("p.png", {400, 200}), {.at = kMiddle});
    // The same pointer, so the early stretch was found again and not made anew, despite the
    // hundred others in between.
    EXPECT_EQ(later->getPicture(), stretch);
    // The key holds the width in its upper 32 bits and the height in its lower ones; the shift
    // binds before the or.
    EXPECT_TRUE(bitmapCache().keep(stretch->id(), std::uint64_t{400} << 32 | 200)) << "stretched to the pixels shown";
}

TEST_F(Drawing, AShadeDimsWhatLiesUnderItToTheEdge) {
    screen->add(sprite(Color{200, 100, 40}));
    // A layer is placed by its lower left corner, so the left edge falls at -29.5 from the middle,
    // between the points at -28 and -31. Half the sprite's 40 plus 128 of blue gives 148.
    screen->add(ColorLayer::create({0, 0, 255, 128}, {333, 333}), {.at = kMiddle - Vec2(29.5, 80)});
    const Color dimmed{100, 50, 148};
    expectColors({{{0, 0}, dimmed}, {{-28, -45}, dimmed}, {{45, 45}, dimmed}, {{-31, 0}, Color{200, 100, 40}}});
}

TEST_F(Drawing, AGradientRunsAlongItsDirection) {
    // The direction points down, so red is at the top and the halfway height is an even mix.
    screen->add(GradientLayer::create(kRed, kBlue, {0, -1}));
    EXPECT_THAT(stage.colorAt({5, 959}), LooksLike(kRed));
    EXPECT_THAT(stage.colorAt({600, 480}), LooksLike(Color(128, 0, 128)));
}

TEST_F(Drawing, AStencilClipsByItsAlphaOrItsShape) {
    // The left half has an alpha of 100 / 255, about 0.39 and below the threshold; the right half,
    // at about 0.63, passes.
    ClippingNode* clip = screen->add(
        ClippingNode::create(sprite([](Vec2 at) { return kWhite.withAlpha(at.x < 0.5 ? 100 : 160); }), 0.5));
    clip->add(ColorLayer::create(kGreen));
    expectColors({{{-25, 0}, kBlack}, {{25, 0}, kGreen}, {{60, 0}, kBlack}});
    // At 0 the fainter half counts as well, and inverting then shows only what lies outside the
    // stencil.
    clip->setAlphaThreshold(0);
    expectColors({{{-25, 0}, kGreen}});
    clip->setInverted(true);
    expectColors({{{-25, 0}, kBlack}, {{60, 0}, kGreen}});

    // Ten radians are about 1.6 turns, so the upper part of the disc is wound twice and the lower
    // part once. Both must clip alike: a fill that cancels double cover would leave a hole at the
    // top.
    std::vector<Vec2> oneAndAHalfTurns;
    for (float angle = 0; angle < 10; angle += 0.05f)
        oneAndAHalfTurns.push_back(kMiddle + Vec2(std::cos(angle), std::sin(angle)) * 60);
    ShapeNode* circle = ShapeNode::create();
    // The fill is clear, yet at a threshold of 0 the shape itself lets the green through.
    circle->addPolygon(oneAndAHalfTurns, kClear, 2, kWhite);
    clip->setStencil(circle);
    clip->setInverted(false);
    expectColors({{{0, 50}, kGreen}, {{0, -50}, kGreen}, {{50, 50}, kBlack}});
}

TEST_F(Drawing, ProgressFillsClockwiseOrFromTheLeft) {
    ProgressTimer* ring = screen->add(ProgressTimer::createRadial(sprite(kRed)), {.at = kMiddle});
    // Climbs 80 percent in a second: 30 percent, or 108 degrees from the top, after 0.125 seconds,
    // and 80 percent, or 288 degrees, after 0.75.
    ring->runAction(act::progressFromTo(1, 20, 100));
    stage.run(0.125);
    expectColors({{{30, 30}, kRed}, {{40, -5}, kRed}, {{5, -40}, kBlack}, {{-30, 30}, kBlack}});
    stage.run(0.625);
    expectColors({{{-30, -30}, kRed}, {{-40, 5}, kRed}, {{-5, 40}, kBlack}});

    ring->removeFromParent();
    screen->add(ProgressTimer::createBar(sprite(kRed)), {.at = kMiddle})->setPercentage(30);
    // 30 percent of 100 points ends at -20, so the pixel just left of it is the last red one.
    expectColors({{{-21, 49}, kRed}, {{-20, 0}, kBlack}});
}

TEST_F(Drawing, ParticlesKeepComing) {
    screen->add(ParticleEmitter::create(picture("dot.png", imageOf({4, 4}, kRed)),
                                        {.count = 30, .speed = 20, .speedVariance = 0}),
                {.at = kMiddle});
    stage.run(60);
    // After a minute nearly all 30 are still drawn, so particles that die must be replaced.
    EXPECT_GE(mainLoop().record().size(), 25u);
}

TEST_F(Drawing, OnlyChangesAreRepaintedAndTheyLeaveNoTrace) {
    screen->add(GradientLayer::create(kRed, kBlue));
    Sprite* card = screen->add(sprite(kGreen.withAlpha(200)));
    Node* bar = screen->add(ColorLayer::create({255, 255, 255, 99}, {33.4, 7.7}));
    Label* label = screen->add(Label::create("Qg", "", 30), {.at = {320, 330}});
    // Moves without showing anything, and so must not cause a repaint.
    screen->add(Node::create())->runAction(act::forever(act::moveBy(1, {9, 9})));
    EXPECT_TRUE(stage.draw());
    stage.step();
    EXPECT_FALSE(stage.draw());

    // The card turns and moves, then vanishes before the run ends, so the ground it covered must
    // be restored.
    card->runAction(act::sequence(act::spawn(act::rotateBy(0.3, 100), act::moveBy(0.3, {77, 31})), act::removeSelf()));
    bar->runAction(act::moveBy(0.5, {301, 333}));
    label->runAfter(0.1, [&] { label->setString("i"); });
    // The bar moves during the whole run, so every frame has something to repaint.
    stage.afterFrame = [&] { EXPECT_TRUE(stage.draw()); };
    stage.run(0.5);
    const BitmapPtr patched = stage.capture().getBitmap();
    // A new surface has no earlier frame to build on and paints the whole scene.
    const BitmapPtr fresh = Offscreen(640, 960).capture().getBitmap();
    // Compares exactly, without the tolerance of LooksLike; row 960 is one past the last and marks
    // the end.
    EXPECT_TRUE(std::equal(fresh->row(0), fresh->row(960), patched->row(0)));
}

} // namespace
} // namespace engine
