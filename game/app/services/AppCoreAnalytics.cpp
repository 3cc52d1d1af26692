/*
 * Sends marketing events to Singular and turns counts and amounts into the range texts used for
 * grouping them. Each range getter passes its own table to rangeText, which walks it from the
 * lowest bound up. Nothing is stored here: the chip getter reads the player's current money, and
 * the others work on their argument alone.
 */
#include "app/AppCore.h"

#include "sdk/analytics/SingularHandler.h"

namespace {

/// The dashboards group by these texts, so they keep their stray blanks and their odd bounds.
struct Range {
    // Inclusive upper bound. The lower bound is not stored: it is one more than the `last` of the
    // entry before.
    int last;
    const char* text;
};

/// The ranges follow each other without gaps, from `first` on.
const char* rangeText(int value, int first, std::initializer_list<Range> ranges, const char* otherwise) {
    // The first entry that fits wins, so tables must be in ascending order. With the chip table,
    // 1000 stops at "0-1000", while 1001 fails that entry and gets "1001-5000". A value below
    // `first` fits no entry and ends at `otherwise`, just as one above the last bound does.
    for (const Range& range : ranges)
        if (value >= first && value <= range.last)
            return range.text;
    return otherwise;
}

} // namespace

void AppCore::logMarkettingEvent(const std::string& name, const TextMap& parameters) {
    ulmek::SingularHandler::getInstance()->logEvent(name, parameters);
}

std::string AppCore::getRangeForChips() const {
    return rangeText(getMoneyInInt(), 0,
                     {{1000, "0-1000"},
                      {5000, "1001-5000"},
                      {10000, "5001-10000"},
                      {20000, "10001-20000"},
                      {40000, "20001-40000"},
                      {100000, "40001-100000"},
                      {250000, "100001-250000"},
                      {500000, "250001-500000"},
                      {1000000, "500001-1000000"},
                      {5000000, "1000001-5000000"},
                      {10000000, "5000001-10000000"}},
                     "More Than 10000000");
}

std::string AppCore::getRangeForEnergy(int energy) {
    // The last band is one wider than the others: 50 still gives "40-50", and 51 is the first
    // value to get "51+".
    return rangeText(energy, 0, {{9, "0-9"}, {19, "10-19"}, {29, "20-29"}, {39, "30-39"}, {50, "40-50"}}, "51+");
}

std::string AppCore::getRangeForBidding(int bid) {
    // A bid of 20000 gives "10001-20000"; from 20001 on the closing text is used.
    return rangeText(
        bid, 0,
        {{500, "0-500"}, {1000, "501-1000"}, {5000, "1001-5000"}, {10000, "5001-10000"}, {20000, "10001-20000"}},
        "More Than 20001");
}

std::string AppCore::getRangeForPlayersInvited(int count) {
    return rangeText(count, 1, {{1, "1"}, {3, "2-3"}, {5, "4-5"}, {10, "6-10"}}, " more than 10");
}

std::string AppCore::getRangeForNoOfPlayers(int count) {
    // Counting starts at 1, so 1 and 2 both give "2". The bounds decide and not the texts: 10
    // gives "9-10" and 11 gives "10-20".
    return rangeText(count, 1, {{2, "2"}, {4, "3-4"}, {5, "5"}, {8, "6-8"}, {10, "9-10"}, {20, "10-20"}},
                     "More Than 20 ");
}

std::string AppCore::getRangeInvitedPlayers(int count) {
    return rangeText(count, 1,
                     {{3, "1-3"}, {6, "4-6"}, {10, "7-10"}, {15, "11-15"}, {20, "16-20"}, {30, "21-30"}, {50, "31-50"}},
                     "50+ ");
}

std::string AppCore::getRangeForHTHPlayers(int count) {
    return rangeText(count, 1, {{1, "1"}, {3, "2-3"}}, "4+");
}

std::string AppCore::getRangeForQuestionsPerSession(int count) {
    // 15 gives "12-15" and 16 gives "15-20", because the bound of the earlier entry is tested
    // first.
    return rangeText(count, 1,
                     {{3, "1-3"},
                      {7, "4-7 "},
                      {11, "8-11"},
                      {15, "12-15"},
                      {20, "15-20"},
                      {30, "21-30"},
                      {45, "31-45"},
                      {60, "46-60"}},
                     "More Than 60 ");
}

std::string AppCore::getRangeForQuestions(int count) {
    // 11 has an entry to itself and gives "11-14", while 12, 13 and 14 give "12-14".
    return rangeText(count, 6, {{6, "6"}, {10, "7-10 "}, {11, "11-14"}, {14, "12-14"}}, "More Than 14 ");
}

std::string AppCore::getrRangeForGamesPerSession(int count) {
    // 10 gives "7-10 ", 11 gives "10-20 ", 40 gives "21-41 " and 41 gives "41-60 ".
    return rangeText(count, 1,
                     {{1, "1"},
                      {3, "2-3 "},
                      {6, "4-6 "},
                      {10, "7-10 "},
                      {20, "10-20 "},
                      {40, "21-41 "},
                      {60, "41-60 "},
                      {80, "61-80 "},
                      {100, "81-100 "}},
                     "More Than 100 ");
}
