// The tags by which the table's parts are found again, and the order in which they lie.
#pragma once

/// Children of the table layer.
namespace tableTag {

constexpr int kBackground = 0;
constexpr int kFloor = 1;
constexpr int kFirstSeat = 2; ///< The others follow, by their SeatPosition.
constexpr int kSemiCircle = 89;
constexpr int kBackButton = 102;
constexpr int kDoneButton = 105;
constexpr int kCancelButton = 106;
constexpr int kBuzzButton = 107;
constexpr int kReplayButton = 108;
constexpr int kCardDeck = 110;
constexpr int kPlayAgainButton = 112;
constexpr int kHelpButton = 114;
constexpr int kSoundButton = 115;
constexpr int kBaaziInfoButton = 117;
constexpr int kNewRoundLabel = 118;
constexpr int kSettingsButton = 119;
constexpr int kTouchBlocker = 125;
constexpr int kPotButton = 128;
constexpr int kHistoryButton = 129;
constexpr int kShareButton = 130;
constexpr int kChatButton = 131;
constexpr int kSortButton = 132;
constexpr int kInfoButton = 133;
constexpr int kTemporary = 1001; ///< Several children may have it.
constexpr int kDealtCard = 1003;
constexpr int kBroom = 1004;
constexpr int kRulesDemo = 1005;
constexpr int kNotice = 1006;
constexpr int kBidControls = 1101; ///< The Bid button, or the strip that holds Redeal.
constexpr int kChatBubble = 2200;

/// Not a child: the layer's action that starts the ticking of my turn.
constexpr int kTickAction = 1300;

} // namespace tableTag

/// Children of the floor.
namespace floorTag {

constexpr int kBidBadge = 92;
constexpr int kTurnLabel = 116;
constexpr int kMyEarnedPile = 201;
constexpr int kOtherEarnedPile = 202;

} // namespace floorTag

/// In the table layer. What isn't listed here lies at the z of its tag.
namespace tableZ {

constexpr int kBackground = 0;
constexpr int kFloor = 1;
constexpr int kButton = 2;
constexpr int kMySeat = 3;
constexpr int kOtherSeat = 11;
constexpr int kEdgeTab = 12;
constexpr int kFlyingCard = 100;
constexpr int kBroom = 100;
constexpr int kOverlay = 1000;
constexpr int kChips = 1500;

} // namespace tableZ
