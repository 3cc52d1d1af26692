// The game service's requests and pushes away from the table. A handler replies, or throws a Refusal.
#pragma once

#include "server/Context.h"

namespace server::services {

// GameSettings.cpp
void sendGameSettings(Context& context, const Request& request);
void sendCannedMessages(Context& context, const Request& request);
void pushAnalyticsParameters(Context& context, const std::string& player);

// Chips.cpp
/// The lobby shows `message`, if there is one.
void pushMoney(Context& context, const std::string& player, const std::string& message = {});
void sendProducts(Context& context, const Request& request);
void redeemReceipt(Context& context, const Request& request);
void rewardVideo(Context& context, const Request& request);
/// Pays the chips that the tutorial's offer promises, once.
void rewardTutorial(Context& context, const Request& request);

// Profiles.cpp
void sendCard(Context& context, const Request& request);
void storeCard(Context& context, const Request& request);
void pushContacts(Context& context, const std::string& player);
void sendLeaderboard(Context& context, const Request& request);

// Gifts.cpp
void sendGiftList(Context& context, const Request& request);
void sendGifts(Context& context, const Request& request);
void acceptGifts(Context& context, const Request& request);

// Deletion.cpp
void requestOrWithdrawDeletion(Context& context, const Request& request);
void pushPendingDeletion(Context& context, const std::string& player);

} // namespace server::services
