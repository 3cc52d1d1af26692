// The lobby's tiles, and the game that each asks for.
#pragma once

#include "engine/widgets/Button.h"

enum TableType { PUBLIC_TABLE = 0, PRIVATE_TABLE = 1 };

struct GameChoice {
    bool baazi = false;
    int players = 2;
    TableType type = PUBLIC_TABLE;
};

/// How large the number of players is on its tile.
enum class TileBadge { HalfScale, FittedToTile };

/// Unscaled, and without a callback.
engine::Button* createGameTile(GameChoice choice, TileBadge badge);
engine::Button* createFriendsTile();
