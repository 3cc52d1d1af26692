// The chip shop during a bonus sale: a banner with a countdown, and the old amounts struck through.
#pragma once

#include "screens/shop/InAppLayer.h"

class BonusIAPLayer : public InAppLayer {
public:
    static BonusIAPLayer* createInAppLayer() { return engine::make<BonusIAPLayer>(); }
    BonusIAPLayer();

protected:
    engine::Node* tableCellSprite(int index) override;
    void createTableView(float top) override;
};
