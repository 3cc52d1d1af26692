// The lobby's game tiles, what a tap on one starts, and the overlay that leads to the tutorial.
#include "screens/lobby/LobbyParts.h"
#include "talk/CJabber.h"
#include "talk/CMainApp.h"

using namespace engine;
using namespace lobby;

namespace {

/// Row by row: the modes side by side, the larger tables under the smaller.
constexpr GameChoice kPublicGames[] = {{false, 2}, {true, 2}, {false, 4}, {true, 4}};
// The -1 isn't used to join: playNowButtonPressed() leaves for the join layer before it passes a
// number of players on.
constexpr GameChoice kWithFriends{true, -1, PRIVATE_TABLE};

constexpr float kTileScale = 0.8f;
constexpr int kOverlayZ = 100;
constexpr Color kOverlayColor{0, 0, 0, 180};

/// Two columns of tiles that are as large as the screen's height allows.
struct TileGrid {
    // The width left over is split into three equal gaps, and two rows of scaled tiles take 46.75%
    // of the screen's height. For a screen of 640 by 960 and a tile of 200 by 250, rowGap is 10.4,
    // columnGap 80 and scale 0.8976. In the initializers `tile` means the parameter, not the
    // member.
    TileGrid(Size screen, Size tile)
        : rowGap(screen.height * 0.065f / 6), columnGap((screen.width - 2 * tile.width) / 3),
          scale(0.5f * (0.5f - 0.0325f) * screen.height / tile.height), tile(tile) {}

    // Gives a tile's centre, counting rows downwards from `top` by the unscaled size. With the
    // numbers above and a top of 800, column 1 in row 0 is at {460, 664.6}, and row 1 lies 260.4
    // lower.
    Vec2 at(int column, int row, float top) const {
        return {columnGap + tile.width / 2 + column * (tile.width + columnGap),
                top - (rowGap + tile.height / 2) - row * (rowGap + tile.height)};
    }

    float rowGap;
    float columnGap;
    float scale;
    Size tile;
};

// Transparent, as it only groups its children. The centre anchor makes a given position mean its
// middle.
Layer* clearLayer(Size size) {
    auto* layer = ColorLayer::create(color::kWhite.withAlpha(0), size);
    layer->useAnchor(anchor::kCenter);
    return layer;
}

// Each pointer is tested before the next step uses it, so the order of the terms must stay.
bool isSessionOpen() {
    return g_mainApp && g_mainApp->GetJabber() && g_mainApp->GetJabber()->IsLoggedIn();
}

} // namespace

void MainScene::createButtonView() {
    Layer* panel = _background->add(clearLayer(_visibleSize.scaled(1, 0.62f)), {.at = _visibleSize.at(0.5f, 0.55f)});
    const Size area = panel->getContentSize();
    createHouseTabs(panel->add(clearLayer(area.scaled(1, 0.1f)), {.at = area.at(0.5f, 0.95f)}));

    for (const GameChoice& game : kPublicGames) {
        Button* tile = bindTile(createGameTile(game, TileBadge::HalfScale), game);
        const Size size = tile->getContentSize();
        const float inset = 0.66f * size.width;
        // Depth of the tile's centre under the panel's top. For a tile 250 high in a panel of
        // 595.2, the rows are at 175 and about 383. Drawn at 0.8 the tiles are 200 high, so the
        // first begins at 75, under the tabs that fill the top 59.5, and about 8 separate the
        // rows.
        const float depth = game.players == 2 ? 0.7f * size.height : 1.52f * size.height + 0.005f * area.height;
        panel->add(tile, {.at = {game.baazi ? area.width - inset : inset, area.height - depth}, .scale = kTileScale});
    }

    Button* friends = bindTile(createFriendsTile(), kWithFriends);
    panel->add(friends, {.at = {area.width / 2, friends->getHeight() / 2}});
}

// Goes through the same games as createButtonView(). The value kept in `bottom` is that of the
// last tile, so kPublicGames has to end with the lower row.
float MainScene::createButtonScrollView(float top) {
    float bottom = top;
    float gap = 0;
    for (const GameChoice& game : kPublicGames) {
        Button* tile = bindTile(createGameTile(game, TileBadge::FittedToTile), game);
        const TileGrid grid(_visibleSize, tile->getContentSize());
        _background->add(tile,
                         {.at = grid.at(game.baazi ? 1 : 0, game.players == 2 ? 0 : 1, top), .scale = grid.scale});
        gap = grid.rowGap;
        bottom = tile->getPositionY() - (gap + tile->getHeight() / 2);
    }

    Button* friends = bindTile(createFriendsTile(), kWithFriends);
    _background->add(friends, {.at = {_background->getWidth() / 2, bottom - friends->getHeight() / 2}});
    // Leaves a gap and half a button's height free under the friends tile. If that is 80 high with
    // its centre at 228.8 and the gap is 10.4, the result is 138.4, while its lower edge is at
    // 188.8.
    return friends->getPositionY() - (gap + friends->getHeight());
}

Button* MainScene::bindTile(Button* tile, GameChoice choice) {
    // The choice is captured by value, since the parameter is gone by the time of a tap.
    tile->onClick([=, this](Node* sender) { playNowButtonPressed(sender, choice.baazi, choice.players, choice.type); });
    return tile;
}

// The order of the checks decides what a tap does. A missing tutorial comes first and stores the
// tap, even when offline; then the connection is tested, then a join under way. Only a public
// table gets as far as the join itself.
void MainScene::playNowButtonPressed(Node*, bool baazi, int players, TableType type) {
    playClick();
    if (!AppCore::isTutorialCompeted()) {
        _storedTap = {baazi, players, type};
        return LayerManger::getInstance()->showTutorialChatLayer(false);
    }
    if (!isOnline() || !isSessionOpen())
        return core().showDialog(kNoNetworkText);
    if (!_canProcessPlay)
        return;
    if (type != PUBLIC_TABLE)
        return LayerManger::getInstance()->showJoinNewTableLayer();

    core().joinVexloGame(baazi, players, _twoHouse);
    core().showDialog("Starting.....");
    // Later taps are ignored until setCanProcessPlay(true) is called or a new lobby is made. A
    // private table leaves the flag alone, as it only opens a layer.
    _canProcessPlay = false;
}

// Runs through all the checks again. If no tap was stored, the defaults of GameChoice apply: a
// normal public game for two.
void MainScene::startTutorialCompletedGame() {
    playNowButtonPressed(nullptr, _storedTap.baazi, _storedTap.players, _storedTap.type);
}

void MainScene::createTutorialMode() {
    Node* overlay = add(ColorLayer::create(kOverlayColor), {.z = kOverlayZ});
    // Keeps touches from the lobby's own buttons underneath, so that only the tile on the overlay
    // reacts.
    overlay->swallowTouches();

    // A second copy of the first tile, not the lobby's own. It isn't bound with bindTile(),
    // because its tap must lead to the tutorial and not to a game.
    Button* tile = createGameTile(kPublicGames[0], TileBadge::FittedToTile);
    const TileGrid grid(_visibleSize, tile->getContentSize());
    // Leaves a quarter of the title's height free under it: on a screen 960 high the grid starts
    // at 804.
    const float underTitle = _visibleSize.height * (1 - 1.25f * kTitleHeight);
    overlay->add(tile, {.at = grid.at(0, 0, underTitle), .scale = grid.scale});
    tile->onClick([this, overlay](Node* sender) { playTutorialPressed(sender, overlay); });

    auto* hint = Label::create("Select Mode", font::kBold, 40, color::kYellow);
    overlay->add(hint, {.at = {tile->getPositionX(), tile->getBoundingBox().maxY() + 0.65f * hint->getHeight()}});
}

void MainScene::playTutorialPressed(Node*, Node* overlay) {
    playClick();
    // Takes the tapped tile away too, so the sender must not be used after this.
    overlay->removeFromParent();
    core().startTutorialScene();
}
