// The table of the tutorial, on which a script plays the server's part.
#pragma once

#include "table/layer/GamePlayLayer.h"

class VexloTutorialLayer : public GamePlayLayer {
public:
    /// The table calls these two in place of sending a bid or a move.
    void verifyBid(int bid);
    void showValidMoveMessage();
};
