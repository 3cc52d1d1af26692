/*
 * Holds the text helpers of AppCore, and the UTF-8 conversion beside them, to fixed inputs and
 * results. They cut a text by a number of characters or to a width, and word waiting times,
 * addresses and ranges. The two tests that measure labels keep a test::Stage alive meanwhile; the
 * others call the helpers without one.
 */
#include "app/AppCore.h"
#include "engine/scene/Label.h"
#include "sdk/util/Utf8.h"
#include "stage/Stage.h"

#include <gmock/gmock.h>

TEST(Format, TrimmingCountsCharactersNotBytes) {
    // The number says how much shorter the result is, dots included: ten less four leaves six,
    // three letters and three dots.
    EXPECT_EQ(AppCore::getTrimmedStringDiff("abcdefghij", 4), "abc...");
    EXPECT_EQ(AppCore::getTrimmedStringDiff("abcdefghij", 0), "abcdefghij");
    EXPECT_EQ(AppCore::getTrimmedStringDiff("éआ🂡defg", 1), "éआ🂡...");
    EXPECT_EQ(AppCore::getTrimmedStringDiff("abcd", 3), "...");
    // The first two bytes begin a three-byte character that "z" breaks off. Each becomes a
    // replacement character, and "z" is kept.
    EXPECT_EQ(wstring_to_utf8(utf8_to_wstring("a\xE0\xA4z")), "a\uFFFD\uFFFDz");
}

TEST(Format, ATextIsCutOnlyWhenItIsTooWide) {
    const test::Stage stage;
    const std::string name = "Bartholomew Featherstonehaugh";
    const auto widthOf = [](const std::string& text) { return engine::Label::create(text, "any", 20)->getWidth(); };
    // The fit keeps 10 of the room free, so 10.5 more than the name's width is just enough;
    // likewise 120 below leaves 110.
    EXPECT_EQ(AppCore::getTrimmedStringToFitIn(name, widthOf(name) + 10.5f, "any", 20), name);

    const std::string cut = AppCore::getTrimmedStringToFitIn(name, 120, "any", 20);
    EXPECT_THAT(cut, testing::MatchesRegex("Barth.*[.]{3}"));
    EXPECT_LE(widthOf(cut), 110);
    EXPECT_EQ(AppCore::getTrimmedStringToFitIn(name, 0, "any", 20), "...");
}

TEST(Format, ACutKeepsAllThatFits) {
    const test::Stage stage;
    const auto widthOf = [](const std::string& text) { return engine::Label::create(text, "any", 20)->getWidth(); };
    for (const std::string name : {"Bartholomew Featherstonehaugh", "Александра Ильинична"}) {
        for (float room = widthOf("..."); room < widthOf(name); room += 7) {
            // Finds the smallest sufficient cut by trial, as the reference for the fitted text. It
            // ends because the room is never less than the dots need.
            int cut = 1;
            while (widthOf(AppCore::getTrimmedStringDiff(name, cut)) > room)
                ++cut;
            EXPECT_EQ(AppCore::getTrimmedStringToFitIn(name, room + 10, "any", 20),
                      AppCore::getTrimmedStringDiff(name, cut));
        }
    }
    EXPECT_EQ(AppCore::getTrimmedStringToFitIn(std::string(5000, 'W'), 120, "any", 20),
              AppCore::getTrimmedStringToFitIn(std::string(20, 'W'), 120, "any", 20));
    EXPECT_EQ(AppCore::getTrimmedStringToFitIn("WWW", 0, "any", 20), "WWW"); // The dots would be no shorter.
    EXPECT_EQ(AppCore::getTrimmedStringToFitIn("ЖЖ", 0, "any", 20), "...");
}

TEST(Format, WaitingTimes) {
    // Less than a minute, even a negative time, shows as one minute. Hours are not padded and do
    // not wrap at a day.
    const std::pair<double, const char*> cases[] = {
        {-5, "00:01"}, {20, "00:01"}, {45 * 60, "00:45"}, {5 * 3600 + 7 * 60, "5:07"}, {30 * 3600, "30:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(AppCore::getTimeDifferenceIn24HourFormat(1000 + seconds, 1000), text);
}

TEST(Format, AnAddressThatIsNoBase64IsKept) {
    EXPECT_EQ(AppCore::getDecodedUrl("aHR0cDovL2EvYg=="), "http://a/b");
    // A colon is not in the Base64 alphabet, so this cannot be decoded and comes back unchanged.
    EXPECT_EQ(AppCore::getDecodedUrl("http://a/b"), "http://a/b");
}

TEST(Format, WhatIsOutsideEveryRangeGetsTheLastText) {
    EXPECT_EQ(AppCore::getRangeForEnergy(19), "10-19");
    EXPECT_EQ(AppCore::getRangeForEnergy(51), "51+");
    EXPECT_EQ(AppCore::getRangeForEnergy(-1), "51+");
    EXPECT_EQ(AppCore::getRangeForQuestions(5), "More Than 14 ");
}
