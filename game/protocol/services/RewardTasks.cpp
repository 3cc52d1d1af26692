/*
 * Reports a watched reward video and the finished tutorial to the server. The video claim gets a
 * record back with the chips or an error, while the tutorial message is sent without any result
 * for the caller.
 */
#include "protocol/services/RewardTasks.h"

#include "protocol/Addresses.h"
#include "protocol/Fields.h"
#include "protocol/Namespaces.h"

namespace VexloJabber {

void SendRewardedVideoChipsTask::sendRewardedVideoChips(const std::string& chips, const std::string& platform,
                                                        const std::string& version, bool isOwnAd,
                                                        const std::string& ownAdUrl) {
    const wire::FieldWriter query = MakeQuery("set", wire::gameService(), wire::ns::kRewardedVideoChips);
    // The amount is left out when empty; platform and version are sent in any case.
    query.addUnlessEmpty("chips", chips);
    query.add("platform", platform);
    query.add("version", version);
    // ownAdUrl counts just for an own ad; otherwise it is ignored, even if it is set.
    if (isOwnAd) {
        query.add("isulmekvideoad", "1");
        query.add("ulmekvideourl", ownAdUrl);
    }
}

std::unique_ptr<SendRewardedVideoChipsStruct>
SendRewardedVideoChipsTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    auto reply = std::make_unique<SendRewardedVideoChipsStruct>();
    // Tested before the query, so a refusal without one still brings its error text.
    if (!ok) {
        reply->error =
            wire::errorTextAnywhere(iq, wire::ns::kRewardedVideoChips,
                                    "Some error occured while sending rewarded chips to server. Please try again.");
        return reply;
    }
    const wire::Fields query = wire::queryOf(iq, wire::ns::kRewardedVideoChips);
    if (!query)
        return nullptr;
    query.read("chips", reply->chips);
    return reply;
}

void TutorialCompletedTask::sendCompleted(const std::string& to) {
    MakeQuery("set", buzz::Jid(to), wire::ns::kTutorial);
}

// Accepted and refused replies end alike, so a caller can't learn from here whether the server
// took the message.
buzz::NoRecord TutorialCompletedTask::ExtractFromPacket(bool, const buzz::XmlElement*) {
    return nullptr;
}

} // namespace VexloJabber
