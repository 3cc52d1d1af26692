/*
 * Fetches and stores profile cards through two separate queries. GetVcardInfoTask remembers the
 * caller's card when a request is built; ExtractFromPacket later fills that same object, writes
 * the reply's picture to a file named after the user, and hands the card back. VCardTask uses the
 * standard XMPP card and signals only that a set was accepted or that time ran out.
 */
#include "protocol/platform/VCardTasks.h"

#include "base/Files.h"
#include "protocol/Fields.h"
#include "protocol/Namespaces.h"
#include "xmpp/Encoding.h"

namespace buzz {
namespace {

constexpr std::string_view kPng = ".png";
constexpr std::string_view kJpg = ".jpg";

// Gives "ann" for "ann@host", and the whole id when there is no "@".
std::string userOf(const std::string& id) {
    return id.substr(0, id.find('@'));
}

// Gives the place of the first ".png" anywhere in the path, and looks for ".jpg" only if there is
// none.
std::size_t findExtension(const std::string& path) {
    const std::size_t png = path.find(kPng);
    return png != std::string::npos ? png : path.find(kJpg);
}

/// A changed `imagePath` tells the caller that there is a picture, so it changes only once there is one.
void savePicture(VCardInfoStrt& card, const std::string& path, const std::string& base64) {
    const std::optional<std::string> bytes = talk_base::decodeBase64Strict(base64);
    if (bytes && base::writeFileAtomically(path, *bytes))
        card.imagePath = path;
}

void readFetchedCard(wire::Fields query, VCardInfoStrt& card) {
    query.read("NICKNAME", card.nickname);
    // Here the picture is the text of "vcard" itself; the reply to a set nests it in PHOTO.
    const std::string& picture = query.text("vcard");
    const std::string user = userOf(card.id);
    // The user becomes part of a path, so the picture is dropped unless that name is a plain file
    // name.
    if (picture.empty() || !base::isPlainFileName(user))
        return;
    // Nothing is put between the two, so imagePath must end with a separator: "pics/" and "ann"
    // lead to "pics/ann.jpg".
    std::string path = card.imagePath + user;
    if (findExtension(path) == std::string::npos)
        path += kJpg;
    savePicture(card, path, picture);
}

void readStoredCard(wire::Fields query, const std::string& addressee, VCardInfoStrt& card) {
    const wire::Fields photo = query["vcard"]["PHOTO"];
    const std::string& picture = photo.text("BINVAL");
    const std::string& type = photo.text("TYPE");
    const std::string user = userOf(addressee);
    // With any other ending, the server could name one of the profile's own files.
    const bool isPictureType = type == "png" || type == "jpg" || type == "jpeg";
    if (picture.empty() || !base::isPlainFileName(user) || !isPictureType)
        return;
    std::string path = card.imagePath + user;
    static_assert(kPng.size() == kJpg.size());
    // Swaps the ending for the type sent: "pics/ann.jpg" with type "png" loses its last four
    // characters and becomes "pics/ann.png". One length serves both endings, which the assertion
    // above ensures.
    if (const std::size_t extension = findExtension(path); extension != std::string::npos)
        path.erase(extension, kPng.size());
    savePicture(card, path + "." + type, picture);
}

std::string photoText(const VCardInfoStrt& card) {
    if (!card.photoBytes)
        return card.photoBase64;
    return talk_base::encodeBase64(std::string_view(*card.photoBytes).substr(0, card.photoBytes->find('\0')));
}

} // namespace

XmppReturnStatus GetVcardInfoTask::SendGetVcard(std::shared_ptr<VCardInfoStrt> wanted, const Jid& to) {
    return BuildOnce([&] {
        isSet = false;
        card = std::move(wanted);
        // The move has emptied `wanted`, so only `card` may be read from here on.
        const wire::FieldWriter query = MakeQuery("get", card->jid.empty() ? to : Jid(card->jid), wire::ns::kVCards);
        query.addUnlessEmpty("domain", card->domain);
        query.add("id", card->id);
    });
}

XmppReturnStatus GetVcardInfoTask::SendSetVcard(std::shared_ptr<VCardInfoStrt> mine, const Jid& to) {
    return BuildOnce([&] {
        isSet = true;
        card = std::move(mine);
        const wire::FieldWriter query = MakeQuery("set", to, wire::ns::kVCards);
        query.add("id", card->id);
        const wire::FieldWriter vcard = query.add("vcard");
        const wire::FieldWriter photo = vcard.add("PHOTO");
        photo.add("TYPE", "png");
        photo.add("BINVAL", photoText(*card));
        vcard.addUnlessEmpty("NICKNAME", card->nickname);
    });
}

std::shared_ptr<VCardInfoStrt> GetVcardInfoTask::ExtractFromPacket(bool, const XmlElement* iq) {
    if (!card)
        return nullptr;
    const wire::Fields query = wire::queryOf(iq, wire::ns::kVCards);
    query.read("url", card->url);
    if (isSet)
        readStoredCard(query, iq->attr(QN_TO), *card);
    else
        readFetchedCard(query, *card);
    return card;
}

// Records the kind of request for Signal and OnTimeout, and returns a writer for the kept stanza's
// card, so that the caller can go on adding fields.
wire::FieldWriter VCardTask::KeepCard(bool isSet, const Jid& to) {
    static unsigned idsGiven = 0;
    _isSet = isSet;
    XmlElement& iq = Keep(MakeIq(isSet ? "set" : "get", to, CountedId("vcard", idsGiven)));
    return wire::FieldWriter(iq.add({wire::ns::kVCardTemp, "vCard"}));
}

XmppReturnStatus VCardTask::SendGet(const Jid& jid, const std::string& tag) {
    return BuildOnce([&] {
        _tag = tag;
        KeepCard(false, jid.bare());
    });
}

XmppReturnStatus VCardTask::SendSet(const VCardInfoStrt& card) {
    return BuildOnce([&] { KeepCard(true, Jid()).addUnlessEmpty("NICKNAME", card.nickname); });
}

void VCardTask::Signal(const XmlElement* reply) {
    if (_isSet && wire::isResult(reply))
        SignalVCardSet();
}

VCardTask::State VCardTask::OnTimeout() {
    SignalVCardError(Jid(), _isSet);
    return kDone;
}

} // namespace buzz
