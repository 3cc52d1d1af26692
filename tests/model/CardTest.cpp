/*
 * Checks the card model without a running game: the text form of cards, the rules of decks and
 * tables, and what copies of games, bids and products take along. Decks and floors are written as
 * short strings through the helpers of Cards.h and compared as strings again, so an expected value
 * shows order and content at once. The copy cases for games and products destroy the source before
 * looking at the copy, so that a shared object would show.
 */
#include "Cards.h"
#include "model/CardGame.h"
#include "model/CardUtils.h"
#include "model/records/ProductRecords.h"
#include "model/records/TableRecords.h"

#include <gmock/gmock.h>
#include <numbers>

TEST(CardCodec, EveryCardSurvivesTheWire) {
    // Each card travels as its base number in decimal, and reading that text must give the same
    // number back.
    for (int base = 1; base <= kCardsPerDeck; ++base) {
        const CardInfo sent{Card(base)};
        EXPECT_EQ(sent.text, std::to_string(base));
        EXPECT_EQ(CardInfo(sent.text).toCard().baseValue, base);
    }
    EXPECT_EQ(CardInfo(kCardBack, CardSuit::None).text, "1");
    EXPECT_EQ(CardInfo(kNoCardValue, CardSuit::None).text, "0");
    EXPECT_EQ(Card(60).baseValue, 60);
}

TEST(CardCodec, ReadsAnyText) {
    const struct {
        const char* text;
        int value, suit, base;
        const char* image;
    } cases[] = {
        {"13", 13, 1, 13, "Club_13.png"},
        {" +14x", 1, 2, 14, "Diamond_1.png"},
        {"27", 1, 3, 27, "Heart_1.png"},
        {"52", 13, 4, 52, "Spade_13.png"},
        {"53", 1, 5, 0, ""},
        {"-5", -5, 1, 0, ""},
        {"", 0, 0, 0, "joker.png"},
        {"king", 0, 0, 0, "joker.png"},
        {"99999999999999999999", 0, 0, 0, "joker.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Card read = CardInfo(c.text).toCard();
        EXPECT_EQ(read.value, c.value);
        EXPECT_EQ(int(read.suit), c.suit);
        EXPECT_EQ(read.baseValue, c.base);
        EXPECT_EQ(CardUtils::getCardNameForValue(read.value, read.suit), c.image);
    }
    // For a back the suit makes no difference to the picture.
    EXPECT_EQ(CardUtils::getCardNameForValue(kCardBack, CardSuit::Heart), "Card_background.png");
}

TEST(CardUtils, IntersectsAndRotates) {
    struct Point {
        float x, y;
    };
    using testing::FieldsAre, testing::FloatNear;
    // The lines run on beyond the points given: y = x and y = 6 - 2x meet at (2, 2), outside both
    // segments. Parallel lines give (0, 0).
    EXPECT_THAT(CardUtils::lineIntersection<Point>({0, 0}, {1, 1}, {0, 6}, {1, 4}), FieldsAre(2, 2));
    EXPECT_THAT(CardUtils::lineIntersection<Point>({1, 1}, {2, 2}, {1, 2}, {2, 3}), FieldsAre(0, 0));
    // The first argument turns about the second: (3, 1) lies two units to the right of (1, 1), and
    // a quarter turn puts it two units above, at (1, 3).
    EXPECT_THAT(CardUtils::RotatePoint<Point>({3, 1}, {1, 1}, std::numbers::pi_v<float> / 2),
                FieldsAre(FloatNear(1, 1e-5), FloatNear(3, 1e-5)));
}

TEST(Deck, HoldsEachCardOnceButAnyNumberOfBacks) {
    // The second 2c is dropped, leaving 1c 2c 3c. Inserting a card already held moves it, so 3c
    // goes to the front. An index out of range, 7 or -1, means the end: Ks is appended, then 1c
    // moves behind it.
    House deck = pile("1c 2c 3c 2c");
    deck.InsertCard(deck.cards[2], 0);
    deck.InsertCard(card("Ks"), 7);
    deck.InsertCard(card("1c"), -1);
    deck.AddCard(Card::hiddenBack());
    deck.AddCard(Card::hiddenBack());
    EXPECT_EQ(text(deck), "3c 2c Ks 1c ?? ??");
    EXPECT_EQ(deck.indexOfCard(card("Ks")), 2);
    // A card that is not held also gives 0, so the index alone does not tell it from the first
    // card.
    EXPECT_EQ(deck.indexOfCard(card("9d")), 0);

    EXPECT_FALSE(deck.RemoveCard(card("9d")));
    // Removing a back takes the first card, whatever it is: 3c goes and both backs stay. An empty
    // deck has nothing to give and returns false.
    EXPECT_TRUE(deck.RemoveCard(Card::hiddenBack()));
    EXPECT_TRUE(deck.RemoveCard(card("Ks")));
    EXPECT_EQ(text(deck), "2c 1c ?? ??");
    EXPECT_FALSE(Deck().RemoveCard(Card::hiddenBack()));
}

TEST(Table, FindsHousesByTheirCards) {
    Table table;
    // The second B9 holds the same cards as the first in another order, so it is not added.
    for (const HouseStruct& house : floorOf("B9 4c 5c, 2d, B9 5c 4c, 7h"))
        table.AddHouse(House::fromRecord(house));
    table.RemoveHouse(pile("2d")); // The state differs.
    // No house holds 3s, so nothing is merged and 2d stays.
    table.MergeHouse(pile("3s"), pile("2d"));
    EXPECT_EQ(text(table), "B9 4c 5c, 2d, 7h");
    EXPECT_EQ(table.HouseForHouse(pile("4c")), nullptr);

    // The first house goes into the second, which is found by its cards in any order and keeps its
    // value of 9. Merging 7h with itself takes it off the table.
    table.MergeHouse(pile("2d"), pile("5c 4c"));
    table.MergeHouse(pile("7h"), pile("7h"));
    EXPECT_EQ(text(table), "B9 4c 5c 2d");
}

TEST(CardGame, ACopySharesNothingAndHasNoOwners) {
    auto source = std::make_unique<CardGame>();
    source->initWithGameId("game", 2, 2);
    source->playerAt(1, 1)->hand.addHiddenBacks(5);
    source->table.AddHouse(House::looseCard(card("9c"))).addOwner(source->playerAt(0, 0));

    CardGame copy;
    copy.setCardGame(*source);
    // With the source gone, a player, house or team still shared with it would be left dangling in
    // the checks below.
    source.reset();
    EXPECT_TRUE(copy.table.houses[0]->owners.empty());
    EXPECT_EQ(copy.playerAt(1, 1)->hand.getTotalCards(), 5);
    // The team pointer must lead to the copy's own team and not to that of the source.
    EXPECT_EQ(copy.playerAt(1, 1)->team, copy.teams[1].get());
    EXPECT_NE(copy.playerAt(0, 0)->getPlayerInfo(), nullptr);
}

TEST(BidRecord, ACopyTakesEverythingButTheError) {
    BidValStruct source{"table@zirn", "ann@guest", "11", "abc"};
    source.error = "refused";
    const auto fields = [](const BidValStruct& bid) {
        return std::vector{bid.from, bid.playerid, bid.bid, bid.hash, bid.error};
    };
    const std::vector<std::string> copied{"table@zirn", "ann@guest", "11", "abc", ""};

    const BidValStruct constructed(source);
    EXPECT_EQ(fields(constructed), copied);
    BidValStruct assigned;
    // Gives the target an error of its own, to show that assignment clears it and does not merely
    // skip the field.
    assigned.error = "stale";
    assigned = source;
    EXPECT_EQ(fields(assigned), copied);
}

TEST(Products, ACopyOutlivesItsSourceAndKeepsEachClass) {
    auto source = std::make_unique<CustomProductAndOfferInfoStruct>();
    source->products.push_back(std::make_unique<CustomProductInfoStruct>());
    source->products.push_back(std::make_unique<ProductInfoStruct>());
    source->offers.push_back(std::make_unique<CustomOfferStruct>());
    source->getProductAt(0)->newvalue = "500";

    CustomProductAndOfferInfoStruct copy;
    copy = *source;
    source.reset();
    EXPECT_EQ(copy.getProductAt(0)->newvalue, "500");
    EXPECT_NE(copy.getOfferAt(0), nullptr);
    // Index 1 holds a plain ProductInfoStruct, which getProductAt does not return as a custom one,
    // so null shows that the copy kept its class. -1 and 2 are out of range.
    for (const int index : {-1, 1, 2})
        EXPECT_EQ(copy.getProductAt(index), nullptr);
}
