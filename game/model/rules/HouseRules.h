// The house rules: whether a move that a player has built is allowed, and if not, why.
#pragma once

#include "model/CardGame.h"
#include "model/rules/CardSums.h"
#include "model/rules/ValidMove.h"

/// What the rules look at, all of it borrowed.
struct RuleContext {
    std::vector<House*> floor; ///< With the move's steps carried out.
    const Hand& hand;          ///< Without the played card.
    const ValidMoveInfo& steps;
    const std::vector<House>& savedFloor; ///< As it was when the move began.
    MoveInfo& move;                       ///< Receives the value and state of the house that the move makes.
    const Player& me;                     ///< Must be in a team.
    int bid = 0;
    bool firstMove = false; ///< The bidder's first move: only the bid's value may be captured.
    bool logRefusals = false;
};

/// Made for one check. A refusal usually writes its reason into `message`.
///
/// A check that passes finishes the modified house: value, state and owner. So may one that refuses, and the caller
/// then has to restore the floor.
class HouseRules {
public:
    explicit HouseRules(RuleContext context) : _context(std::move(context)) {}

    /// The bidder's first move, unless it captures.
    bool ValidateFirstMove(std::string& message);
    /// Any later move that doesn't capture.
    bool ValidateMove(std::string& message);
    bool ValidateSingleMove(const ValidMove& step, std::string& message);
    /// Capturing `house`, which is one of the floor's own.
    bool validateEarnedMove(const House& house, std::string& message) const;
    /// The same check; when it passes, the move is marked as a capture.
    bool addEarnedHouseToMove(const House& house, std::string& message);

    // The floor.
    /// True, with a message, when two or more houses have the value.
    bool HouseWidValExist(int value, std::string& message) const;
    bool CheckForExistingHouseWidVal(int value) const;
    bool onlyOneHouseModified() const;
    bool noOtherHouseModified(const House& house) const;
    bool UpdatedHouseContainsCardFromTheHand(const Card& card) const;
    /// Leaves out `except` and the card itself.
    bool LooseCardsWithSumEqualThrownCard(const Card& card, const House* except) const;
    void UpdateModifiedHouseStateAndValue(int value, VexloHouseState state);

    // Hand and owners.
    /// Always true at a table of four, where the partner may hold the card.
    bool HandHasCardWidVal(int value, std::string& message) const;
    /// False when I own a house of the value and hold no such card.
    bool containsCardForOwnedHouses(int value) const;
    /// False when making a house of `value` breaks one of mine.
    bool PlayerNotOwner(int value, std::string& message) const;
    bool playerNotOwnerAndNoLooseCard(const Card& card, int value, std::string& message) const;
    static bool isPlayerOrPartnerAlreadyOwnTheHouse(const House& house, const Team& team) { return team.owns(house); }

    // The move's cards.
    /// The last step's cards, less those of the houses that were cemented when the move began.
    std::vector<Card> listOfCardsInMove() const;
    /// The one house value that the total can make, or 0.
    int checkValidHouseVal(int total) const;
    /// Whether listOfCardsInMove splits into groups of the value.
    bool validCombinations(int value) const;
    bool ValidMovesCount(std::string& message) const;
    static bool ValidCardFromHand(const Card* card, std::string& message);
    static bool IsaValidHouseValue(int value, std::string& message);

private:
    bool checkSingleStep(const ValidMove& step, std::string& message);
    bool checkThrow(const Card& card, std::string& message);
    bool checkCardOnLooseCard(int card, int loose, std::string& message);
    bool checkCardOnBreakable(int card, const ValidMove& step, std::string& message);
    bool checkFirstSingleStep(const ValidMove& step, std::string& message);

    bool checkLaterMove(std::string& message);
    bool checkLooseCardsJoined(int card, std::string& message);
    bool checkBreakablesJoined(int card, std::string& message);
    bool checkBreakableOnCemented(int card, int breakable, std::string& message);

    bool isBid(int value, std::string& message) const;
    bool keepsCardForOwnHouse(int card, std::string& message) const;
    bool fitsCementedHouse(int card, std::string& message) const;
    bool formsGroupsOf(int value, std::string& message) const;

    /// These finish the modified house. A new value must not be on the floor already.
    bool makeHouse(int value, VexloHouseState state, std::string& message);
    bool makeHouseOfSum(int value, std::string& message);
    bool makeHouseOfGroups(int value, std::string& message);
    bool cement(int value, std::string& message);
    bool cementGroups(std::string& message);

    bool logged(const char* check, bool passed, const std::string& message) const;

    RuleContext _context;
};
