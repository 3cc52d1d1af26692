/*
 * Fetches the server's settings for the game and the list of pdm texts. The settings reply is read
 * in three passes over one query, for pages, options and levels, which fill separate fields of one
 * record. A refused settings request gives a record with just an error.
 */
#include "protocol/services/SettingsTasks.h"

#include "protocol/Fields.h"
#include "protocol/Namespaces.h"

namespace VexloJabber {
namespace {

void readPages(wire::Fields query, GameStuffStruct& stuff) {
    query.read("supportmail", stuff.supportmail);
    query.read("privacyurl", stuff.privacyurl);
    query.read("rewarded_video_link", stuff.rewarded_video_link);
    query.read("termsandconditionsurl", stuff.termsandconditionsurl);
    query.read("howtoplayurl", stuff.howtoplayurl);
    query.read("faqurl", stuff.faqurl);
    query.read("lowratingurl", stuff.lowratingurl);
    query.read("help_and_support_url", stuff.help_and_support_url);
}

// The ad's two values are nested in their own element, the rest lie directly in the query. Gift
// sharing depends on the presence of its element and not on its text, so an element that says
// "false" still turns it on.
void readOptions(wire::Fields query, GameStuffStruct& stuff) {
    query.readStrict("lowrating", stuff.lowrating);
    const wire::Fields ad = query["rewarded_video_ad"];
    ad.read("rewarded_video_ad_id", stuff.rewarded_video_ad_id);
    ad.read("rewarded_video_ad_type", stuff.rewarded_video_ad_type);
    query.read("multiple_house", stuff.multiple_house);
    query.read("fixed_house", stuff.fixed_house);
    stuff.enable_gift_sharing = query.has("enable_gift_sharing");
}

void readLevels(wire::Fields query, GameStuffStruct& stuff) {
    for (const wire::Fields fields : query["levels"].all("level")) {
        // A level counts just when all five fields are there; otherwise it is skipped before a row
        // is made. Of three levels with the second lacking bootvalue, two rows remain and the
        // third level lands at index 1, so an index is no level number.
        const bool complete = fields.has("chipsperpoint") && fields.has("tablelevel") && fields.has("maxpoints") &&
                              fields.has("bootvalue") && fields.has("enable");
        if (!complete)
            continue;
        LevelInfoStruct& level = stuff.levels.emplace_back();
        fields.read("chipsperpoint", level.chipsperpoint);
        fields.readStrict("tablelevel", level.tablelevel);
        fields.read("maxpoints", level.maxpoints);
        fields.read("bootvalue", level.bootvalue);
        // Exactly "true" enables the level; "True" or "1" leaves it disabled.
        level.enable = fields.text("enable") == "true";
    }
}

} // namespace

void GameStuffTask::getGameStuff(const std::string& to, const std::string& version) {
    const wire::FieldWriter query = MakeQuery("set", buzz::Jid(to), wire::ns::kGameStuff);
    query.add("platform", "android");
    query.add("version", version);
}

std::unique_ptr<GameStuffStruct> GameStuffTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    auto stuff = std::make_unique<GameStuffStruct>();
    if (ok) {
        const wire::Fields query = wire::queryOf(iq, wire::ns::kGameStuff);
        readPages(query, *stuff);
        readOptions(query, *stuff);
        readLevels(query, *stuff);
    } else {
        stuff->error = wire::errorText(iq, wire::ns::kGameStuff);
    }
    return stuff;
}

} // namespace VexloJabber

namespace talk_common {

void GetPdmsTask::GetPdms(const buzz::Jid& to) {
    MakeQuery("get", to, wire::ns::kPdm);
}

std::unique_ptr<GamePdmsStruct> GetPdmsTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    auto reply = std::make_unique<GamePdmsStruct>();
    // A refusal leaves the record as it was created and its error text is not read, so the caller
    // sees no reason.
    if (ok)
        reply->pdms = wire::queryOf(iq, wire::ns::kPdm).texts("pdm");
    return reply;
}

} // namespace talk_common
