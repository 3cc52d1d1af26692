// The tags by which the parts of the pop-up's profile card are found and filled.
#pragma once

namespace profile_card {

enum Tag {
    // The player.
    kLargeHeadline = 550,
    kSmallHeadline = 551,
    kScore = 552,
    kExperienceRing = 563,
    kAvatarFrame = 564,
    kLevelStar = 1564,
    kLevel = 1565,

    // The statistics.
    kTotalWinsCaption = 554,
    kWinStreakCaption = 555,
    kMaxChipsCaption = 556,
    kBestGenreCaption = 557,
    kTotalWins = 558,
    kWinStreak = 559,
    kMaxChips = 560,
    kBestGenre = 561,
    kMaxChipsIcon = 719,

    // The achievements. Their boxes are tagged with their indices.
    kAchievementRow = 1566,
    kAchievementMask = 509,
    kTooltipText = 645,
    /// The picture of achievement i, if it is to show a tooltip, takes this plus i.
    kFirstBadge = 646,

    // Hidden at first.
    kScoreIcon = 1567,
    kTrophyIcon = 10101,
    kTrophyCount = 830,
    kStrip = 812,
    kTopBar = 811,

    // In the top bar.
    kEnergyItem = 800,
    kEnergyCount = 803,
    kEnergyFill = 810,
    kChipsItem = 802,
    kChipsCount = 805,
    kChipsIcon = 806,
    kChipsPlus = 809,
};

} // namespace profile_card
