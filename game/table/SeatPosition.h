// A seat's place on the screen.
#pragma once

/// Also the players' order: my team, then the other. At a table of two, the opponent sits at the top.
enum class SeatPosition : int { Bottom = 0, Top = 1, Left = 2, Right = 3 };
