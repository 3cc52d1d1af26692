// The step boxes: what each says, and where its NEXT and its PRV lead.
#include "tutorial/VexloTutorialLayer.h"

#include "mirror/VexloGameUiData.h"
#include "tutorial/TutorialInfoLayer.h"
#include "ui/LayerManger.h"

using enum InfoType;

namespace {

/// A button closes whichever box is open after its callback, so the next box has to wait.
constexpr float kBoxDelay = 0.3f;

} // namespace

// Whether a box offers PRV follows from its callback: the first box sets none, and the others all
// do.
void VexloTutorialLayer::openBox(const StepBox& box) {
    LayerManger::getInstance()->showTutorialInfoLayer(box.title, box.text, box.next, box.type, box.previous != nullptr,
                                                      box.previous);
}

// The box is taken by value and moved into the timer, because the caller's braces are gone by the
// time it opens.
void VexloTutorialLayer::openBoxAfter(float seconds, StepBox box) {
    runAfter(seconds, [box = std::move(box)] { openBox(box); });
}

// Wraps a method so that it runs kBoxDelay after the button's callback. Methods that call
// openBox() at once need this when a box leads to them. Those that use openBoxAfter() wait by
// themselves, and wrapping one adds the waits up: 0.3 + 0.3 = 0.6 seconds.
GamePlayLayer::Done VexloTutorialLayer::afterClosing(void (VexloTutorialLayer::*open)()) {
    return [this, open] { runAfter(kBoxDelay, [this, open] { (this->*open)(); }); };
}

void VexloTutorialLayer::showAboutZirnInformation() {
    // Opens without a wait, since onEnter() calls it with no box before it. The way back from the
    // next box therefore goes through afterClosing().
    openBox({.title = "About Zirn Card game",
             .text =
                 "Zirn uses one deck of 52 cards. Capture the cards that carry points, 100 in all: each spade scores "
                 "its value (king 13 down to ace 1), each ace 1 and the 10 of diamonds 6.\n"
                 "In Normal mode, the team with more points at the end wins. In Baazi, a lead of 100 points wins.",
             .type = INFO_TEXT,
             .next = [this] { showCardDistributionInfo(); }});
}

void VexloTutorialLayer::showCardDistributionInfo() {
    openBoxAfter(kBoxDelay,
                 {.title = "Card Distribution",
                  .text = "The dealer gives 4 cards to the bidder and places 4 cards face down on the floor. After a "
                          "successful bid, the remaining cards are dealt so that every player has 12.",
                  .type = INFO_PARAGRAPHS,
                  .next = [this] { showBidNumberInfo(); },
                  .previous = afterClosing(&VexloTutorialLayer::showAboutZirnInformation)});
}

// NEXT leaves the boxes for the table: it deals my first four cards and sets BidDeclare. The
// script comes back to a box only after the bid, when showFloor() has laid out the floor.
void VexloTutorialLayer::showBidNumberInfo() {
    openBoxAfter(kBoxDelay,
                 {.title = "BID Number",
                  .text = "The bidder announces a bid from 9 to 13, based on the cards in hand. With no card above 8, "
                          "the bidder returns the cards and the deal is repeated.\n"
                          " After a successful bid, the four floor cards are turned face up.",
                  .type = INFO_PARAGRAPHS,
                  .next = [this] { animateFourCardDistribute(); },
                  .previous = afterClosing(&VexloTutorialLayer::showCardDistributionInfo)});
}

void VexloTutorialLayer::showFirstMoveInformation() {
    // Going back crosses the bid, so the hand and the floor are emptied first. NEXT on the BID
    // Number box then deals the same four cards again, onto a bare table.
    const auto back = [this] {
        setGameToFirstMovePrvState();
        hideMoveButtons();
        showBidNumberInfo();
    };
    openBoxAfter(kBoxDelay, {.title = "Your First Move",
                             .text = "After bidding, your first card must:\n"
                                     "Build a house of the bid value with one or more cards on the floor, or\n"
                                     "Be of the bid value and pocket one or more cards of that value, or\n"
                                     "Be of the bid value and go on the floor as a loose card.",
                             .type = INFO_BULLETS,
                             .next = [this] { showHouseInformation(); },
                             .previous = back});
}

void VexloTutorialLayer::showHouseInformation() {
    openBoxAfter(kBoxDelay,
                 {.title = "What is a house/ghar?",
                  .text =
                      "A house is a pile of two or more cards on the floor, with a capture value from 9 to 13 (king).\n"
                      "You can build a house only if you hold a card of its value.\n"
                      "You need that card to capture it, too.",
                  .type = INFO_PARAGRAPHS,
                  .next = [this] { askForCard(CardValue{7}, CardSuit::Diamond, TouchState::SevenToBuild); },
                  .previous = [this] { showFirstMoveInformation(); }});
}

void VexloTutorialLayer::showValidMoveMessage() {
    // The first move is undone before the House box returns: the 7 of diamonds is back in hand and
    // the 5 is loose again, as NEXT there asks for that same move. CheckGameState() runs after the
    // restore, so that it meets the restored state.
    const auto back = [this] {
        setGameToValidMovePreviousState();
        CheckGameState();
        showHouseInformation();
    };
    openBox({.title = "Valid Move",
             .text = "This is a valid move. You have played a card and made a house which is equal to your bid value.",
             .type = INFO_QUEEN_EXAMPLE,
             .next = [this] { showBreakableMessage(); },
             .previous = back});
}

void VexloTutorialLayer::showBreakableMessage() {
    openBoxAfter(kBoxDelay,
                 {.title = "Breakable House",
                  .text =
                      "A house of 9 to 12 with just one combination of its value is breakable: add an ace to a house "
                      "of 12, for example, and it becomes a house of 13. A house of 13 is unbreakable (cemented), "
                      "even with one combination.",
                  .type = INFO_TEXT,
                  .next = [this] { animateAllCardDistribute(); },
                  .previous = afterClosing(&VexloTutorialLayer::showValidMoveMessage)});
}

void VexloTutorialLayer::showCemntedInfo() {
    // The 4 of clubs goes on the loose 7 to make 11, and that pile is then led to the computer's
    // house of 11. My hand holds no jack, which is what the Invalid Move box explains.
    const auto next = [this] {
        _twin->gameState = VexloGameState::MyTurn;
        askForCard(CardValue{4}, CardSuit::Club, TouchState::FourToBuild);
        CheckGameState();
    };
    // Takes back the second deal together with the computer's move, because NEXT on the Breakable
    // box brings both again.
    const auto back = [this] {
        setGameToCementedHousePreviousState();
        showBreakableMessage();
    };
    // PRV on the Invalid Move box leads here with the step still at ConfirmInvalidMove. Left so, a
    // tap on Done would open that box again over this one.
    _step = TouchState::None;
    openBox({.title = "Cemented (or Pakka)\n             House",
             .text =
                 "This is the Cemented house. On a breakable house of 9 to 12 if you add another card or cards with "
                 "sum equal to the capture value of the house, you have an unbreakable or cemented house.",
             .type = INFO_TEXT,
             .next = next,
             .previous = back});
}

void VexloTutorialLayer::showInvalidMoveMessage() {
    const auto next = [this] {
        _step = TouchState::None; // Or a stray tap on Done would bring this box back over the next one.
        // Undoes the move with the 4, so that the 7 of hearts is loose again for the 7 of spades
        // to capture.
        setGameToInvalidMovePrvState();
        showEarnMessage();
    };
    const auto back = [this] {
        // The wait is needed here because showCemntedInfo() opens its box at once. Table and box
        // change together after it.
        runAfter(kBoxDelay, [this] {
            setGameToInvalidMovePrvState();
            CheckGameState();
            showCemntedInfo();
        });
    };
    openBox({.title = "Invalid Move",
             .text = "This is an invalid move as you do not have a card of 11. To make a house, you must have in your "
                     "hand a card with value equal to the capture value of the house.",
             .type = INFO_JACK_EXAMPLE,
             .next = next,
             .previous = back});
}

void VexloTutorialLayer::showEarnMessage() {
    openBoxAfter(kBoxDelay,
                 {.title = "How to earn a house?",
                  .text = "To pocket, or earn, a house or a loose card on the floor, play a card of the same value.\n\n"
                          "Play your card onto the house or card that you want, then drag the pile to your pocket "
                          "(\"Drop Here to Earn\") and drop it.",
                  .type = INFO_TEXT,
                  .next = [this] { askForCard(CardValue{7}, CardSuit::Spade, TouchState::SevenToEarn); },
                  .previous = afterClosing(&VexloTutorialLayer::showInvalidMoveMessage)});
}

// The caller chooses the wait: 2 seconds after the sevens are pocketed, or kBoxDelay when PRV on
// the next box leads back here.
void VexloTutorialLayer::showEarnedSuccessfullMessage(float delay) {
    // Puts both sevens back and my points at 0, so the capture can be played and scored again from
    // the start.
    const auto back = [this] {
        setGameToInvalidMovePrvState();
        CheckGameState();
        showEarnMessage();
    };
    openBoxAfter(delay, {.title = "Earned Points",
                         .text = "You have earned 7 points (for 7 of spade).\n"
                                 "All the cards of spade have point value equal to its card value.\n"
                                 "Each ace has a point value of 1.\n"
                                 "10 of Diamond has 6 points.",
                         .type = INFO_BULLETS,
                         .next = [this] { animateOtherPlayerEarnedMove(); },
                         .previous = back});
}

void VexloTutorialLayer::showVexloMeassage() {
    // By now my seven has taken the loose 7 and the computer its own house of 11. Only my house of
    // 12 is left, so capturing it with the queen of spades empties the floor and makes the zirn.
    const auto next = [this] {
        _twin->myMoveInfo.ClearMoveInfo();
        _twin->gameState = VexloGameState::MyTurn; // The floor takes a card only in my turn.
        askForCard(kQueen, CardSuit::Spade, TouchState::QueenToEarn);
    };
    // Gives the computer player its card and its house back, because NEXT on the Earned Points box
    // plays its capture again. My own 7 points stay.
    const auto back = [this] {
        setGameToZirnPrvState();
        showEarnedSuccessfullMessage(kBoxDelay);
    };
    openBox({.title = "How to pick a zirn?",
             .text = "To pick a zirn, pocket all the cards on the floor, so that none is left.\n"
                     "A zirn is worth 50 points, but only 25 at the start of the play, and nothing at its end.",
             .type = INFO_TEXT,
             .next = next,
             .previous = back});
}

// No step follows: earnPile() has left it at None, and from then on the touch filter acts only on
// the settings button.
void VexloTutorialLayer::showTutorialCompletedMessage() {
    LayerManger::getInstance()->showTutorialChatLayer(true);
}
