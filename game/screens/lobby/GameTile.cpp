#include "screens/lobby/GameTile.h"

#include "ui/kit/Fonts.h"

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

} // namespace

Button* createGameTile(GameChoice choice, TileBadge badgeSize) {
    const TilePictures& pictures = choice.players == 2 ? kForTwo : kForFour;
    auto* tile = Button::create(pictures.normal, pictures.pressed);
    tile->setSliced(true);

    auto* badge = tile->add(NineSlice::create(pictures.badge), {.at = tile->pointAt(0.5f, 0.7f), .scale = 0.5f});
    if (badgeSize == TileBadge::FittedToTile)
        badge->scaleToHeight(0.6f * tile->getHeight());
    tile->add(Label::create("PLAYER", font::kBold, 24), {.at = tile->pointAt(0.5f, 0.45f)});
    tile->add(Label::create(choice.baazi ? "BAAZI" : "NORMAL", font::kBold, 30), {.at = tile->pointAt(0.5f, 0.2f)});
    return tile;
}

Button* createFriendsTile() {
    auto* tile = Button::create("vexlo_mainscreen_private.png", "vexlo_mainscreen_private_pr.png");
    tile->setSliced(true);
    tile->add(Label::create("Play With Friends", font::kBold, 30), {.at = tile->pointAt(0.375f, 0.5f)});
    return tile;
}
