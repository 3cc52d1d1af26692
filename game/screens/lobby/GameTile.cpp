/*
 * Builds the lobby's tiles as sliced buttons whose pictures are stretched by the ratio of the
 * visible screen to the size they were drawn for. The stretch goes into the content size and not
 * into the scale, so text and badges placed by shares of the tile aren't distorted with it. The
 * buttons are handed over bare: the caller has to place and scale them and give them their click
 * handler.
 */
#include "screens/lobby/GameTile.h"

#include "engine/host/View.h"
#include "ui/kit/Fonts.h"

#include <algorithm>

using namespace engine;

namespace {

struct TilePictures {
    const char* normal;
    const char* pressed;
    const char* badge;
};

constexpr TilePictures kForTwo{"vexlo_mainscreen_2btn.png", "vexlo_mainscreen_2btnpressed.png",
                               "vexlo_mainscreen_2yellow.png"};
constexpr TilePictures kForFour{"vexlo_mainscreen_4btn.png", "vexlo_mainscreen_4btnpressed.png",
                                "vexlo_mainscreen_4yellow.png"};

/// The pictures are drawn to fill the lobby of this screen. On a taller or wider one they would leave a hole in it.
constexpr Size kDrawnFor{640, 960};

// The axes stretch apart: a screen of 1280 by 1440 gives {2, 1.5}.
Vec2 stretchForScreen() {
    return {visibleSize().width / kDrawnFor.width, visibleSize().height / kDrawnFor.height};
}

Button* stretchedTile(std::string_view normal, std::string_view pressed, Vec2 stretch) {
    auto* tile = Button::create(normal, pressed);
    tile->setSliced(true);
    tile->setContentSize(tile->getContentSize().scaled(stretch.x, stretch.y));
    return tile;
}

} // namespace

// A number of players other than 2 gets the pictures for four.
Button* createGameTile(GameChoice choice, TileBadge badgeSize) {
    const TilePictures& pictures = choice.players == 2 ? kForTwo : kForFour;
    Button* tile = stretchedTile(pictures.normal, pictures.pressed, stretchForScreen());

    auto* badge = tile->add(NineSlice::create(pictures.badge), {.at = tile->pointAt(0.5f, 0.7f), .scale = 0.5f});
    // The smaller ratio wins, so the badge passes neither limit. A badge of 100 by 100 on a tile
    // 200 wide and 300 high gets min(1.8, 2) = 1.8, which replaces the 0.5 above.
    if (badgeSize == TileBadge::FittedToTile)
        badge->setScale(std::min(0.6f * tile->getHeight() / badge->getHeight(), tile->getWidth() / badge->getWidth()));
    tile->add(Label::create("PLAYER", font::kBold, 24), {.at = tile->pointAt(0.5f, 0.45f)});
    tile->add(Label::create(choice.baazi ? "BAAZI" : "NORMAL", font::kBold, 30), {.at = tile->pointAt(0.5f, 0.2f)});
    return tile;
}

// Only the width follows the screen; the height stays as drawn.
Button* createFriendsTile() {
    Button* tile =
        stretchedTile("vexlo_mainscreen_private.png", "vexlo_mainscreen_private_pr.png", {stretchForScreen().x, 1});
    tile->add(Label::create("Play With Friends", font::kBold, 30), {.at = tile->pointAt(0.375f, 0.5f)});
    return tile;
}
