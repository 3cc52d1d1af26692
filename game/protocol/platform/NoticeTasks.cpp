/*
 * Reads pushes about the player into records that the listener base posts to the main thread. Each
 * listener names the query it watches in its constructor and reads that query in
 * ExtractFromPacket. Nothing is kept between pushes, and no extraction here returns null, so a
 * receiver may get a record with little in it.
 */
#include "protocol/platform/NoticeTasks.h"

#include "protocol/Fields.h"
#include "protocol/Namespaces.h"

namespace talk_common {

ProcessDeeplinkTask::ProcessDeeplinkTask() : XmppListenerTask({wire::ns::kDeeplink, "query"}) {}

std::unique_ptr<DeeplinkData> ProcessDeeplinkTask::ExtractFromPacket(const buzz::XmlElement* iq) {
    return std::make_unique<DeeplinkData>(DeeplinkData{QueryOf(iq).text("deeplink")});
}

GameAdminMessageListenerTask::GameAdminMessageListenerTask() : XmppListenerTask({wire::ns::kAdminMessage, "query"}) {}

std::unique_ptr<AdminMessageInfo> GameAdminMessageListenerTask::ExtractFromPacket(const buzz::XmlElement* iq) {
    const wire::Fields query = QueryOf(iq);
    auto info = std::make_unique<AdminMessageInfo>();
    query.read("type", info->type);
    query.read("heading", info->heading);
    query.read("subheading", info->subheading);
    query.read("positivebtn", info->positivebtn);
    query.read("negativebtn", info->negativebtn);
    query.read("message", info->message);
    query.read("offer", info->offer);
    query.read("action_url", info->action_url);
    query.readStrict("today", info->today);
    // Absent and empty are treated alike: the strict read is skipped, and the record keeps its
    // initial time_left.
    if (!query.text("time_left").empty())
        query.readStrict("time_left", info->time_left);
    for (const wire::Fields bonus : query.all("loyalty_bonus")) {
        // Declared inside the loop, so that no value of one bonus can carry over to the next.
        int day = 0;
        int amount = 0;
        bonus.readStrict("day", day);
        bonus.readStrict("amount", amount);
        // The first bonus for a day stays: day 3 with 100 and then day 3 with 200 leaves 100.
        info->loyalty_bonus.try_emplace(day, amount);
    }
    return info;
}

AnalyticsParameterTask::AnalyticsParameterTask() : XmppListenerTask({wire::ns::kAnalyticsParameters, "query"}) {}

std::unique_ptr<AnalyticsParameter> AnalyticsParameterTask::ExtractFromPacket(const buzz::XmlElement* iq) {
    const wire::Fields query = QueryOf(iq);
    auto parameters = std::make_unique<AnalyticsParameter>();
    query.read("level", parameters->level);
    query.read("chips", parameters->chips);
    query.read("is_paid_user", parameters->is_paid_user);
    query.read("is_first_time_login", parameters->is_first_time_login);
    query.read("keys_ini_url", parameters->keys_ini_url);
    query.read("events_ini_url", parameters->events_ini_url);
    return parameters;
}

} // namespace talk_common

namespace buzz {

FriendsInfoTask::FriendsInfoTask() : XmppListenerTask(QN_ULMEK_FRIENDS_QUERY) {}

std::unique_ptr<FriendInfoStrct> FriendsInfoTask::ExtractFromPacket(const XmlElement* iq) {
    const wire::Fields query = QueryOf(iq);
    auto page = std::make_unique<FriendInfoStrct>();
    for (const wire::Fields fields : query.all("friend")) {
        // Stands in for a friend whose entry has no name; the read replaces it when there is one.
        std::string name = "name is empty";
        fields.read("name", name);
        // The last argument is true when the vcard is missing, which the text alone couldn't tell
        // from an empty vcard.
        page->friends.emplace_back(name, fields.text("fb_id"), fields.text("jabber_id"), fields.text("vcard"),
                                   fields.text("money"), fields.text("status"), !fields.has("vcard"));
    }
    // The presence of the element marks the last page; its text isn't looked at. A page can hold
    // no friends and still carry the mark.
    page->end = query.has("end");
    return page;
}

GameFBPostListenerTask::GameFBPostListenerTask() : XmppListenerTask({wire::ns::kFbPost, "query"}) {}

std::unique_ptr<std::string> GameFBPostListenerTask::ExtractFromPacket(const XmlElement* iq) {
    auto post = std::make_unique<std::string>();
    // A push of another type isn't dropped: the callback still runs, with an empty text.
    if (wire::isSet(iq))
        QueryOf(iq).read("post", *post);
    return post;
}

} // namespace buzz
