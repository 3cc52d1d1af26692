// The chip shop.
#pragma once

#include "engine/widgets/TableView.h"
#include "model/records/ProductRecords.h"
#include "ui/kit/ModalLayer.h"

/// Sells from the product list as it was when the shop was made. The store's answer goes to AppCore.
class InAppLayer : public ModalLayer, public engine::TableViewDataSource {
public:
    static InAppLayer* createInAppLayer() { return engine::make<InAppLayer>(); }
    InAppLayer();

    void onEnter() override;
    void onExit() override;
    void backButton() override;
    void buyButtonPressed(int index);
    /// The footer has no such button: free chips are the lobby's.
    void freeChipsButtonPressed() {}

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

protected:
    /// Of a card's label with the number of chips.
    static constexpr int kChipCountTag = 121;
    static constexpr float kCardTextSize = 30;

    /// The card of one product.
    virtual engine::Node* tableCellSprite(int index);
    virtual void createTableView(float top);
    /// The empty box for the list, from `top` down.
    engine::Node* createListArea(float top);
    /// A count that the product lacks, or that is no number, shows as 0.
    std::string chipCount(int index, std::string CustomProductInfoStruct::*count) const;

    const engine::Size _tableSize;
    engine::Size _rowSize;

private:
    void createBackground();
    /// Returns its lower edge.
    float createHeader();
    void createFooter();

    CustomProductAndOfferInfoStruct _productList;
    engine::Node* _background = nullptr;
};
