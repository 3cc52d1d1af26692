/*
 * Downloads pictures and text files, keeps files in the writable folder and finds the avatars of
 * players. File names go through storedPath, so an empty path means that the name was refused. A
 * downloaded text file has its MD5 in the user defaults under its own name, which decides whether
 * it is fetched again. Avatars take one of two ways by the domain of the JID: cards for guests and
 * computer players, the Facebook queue for the rest.
 */
#include "app/AppInternals.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/scene/Sprite.h"
#include "protocol/records/VCardInfo.h"
#include "sdk/web/WebManager.h"

using namespace app;
using engine::Sprite;

namespace {

// Thirty days: 30 * 86,400 seconds.
constexpr int kTextFileSeconds = 2'592'000;
// Earlier than any present time, so isAvatarUpdationNeededFor() answers true for it.
constexpr double kStale = -1;

std::string updateTimeKey(const std::string& id) {
    return id + "_update_time_key";
}

/// Empty for a name that would lead out of the writable folder.
std::string storedPath(const std::string& name) {
    return base::isPlainFileName(name) ? base::writablePath() + name : std::string();
}

/// Guests and computer players keep their pictures on their cards.
bool hasCardPicture(const buzz::Jid& jid) {
    return jid.domain().find("bot.") != std::string::npos || jid.domain().find("guest.") != std::string::npos;
}

} // namespace

// Serves any kind of download; downloadFileFrom uses it for text. The returned number is the
// request id for canceldownloadImageCallback.
int AppCore::downloadImage(const std::string& url, std::function<void(ulmek::UResponse*)> completion,
                           const std::string& tag, int seconds) {
    ulmek::URequest request(url, std::move(completion), tag);
    // Zero leaves the lifetime that the request was built with.
    if (seconds != 0)
        request.ttl = static_cast<std::uint32_t>(seconds);
    return ulmek::WebManager::getInstance()->getWebPage(std::move(request));
}

void AppCore::canceldownloadImageCallback(int requestId) {
    ulmek::WebManager::getInstance()->cancelRequest(requestId);
}

// Only the two named files are compared with their stored sum. Any other name gives true, which
// makes downloadFileFrom skip the download.
bool AppCore::checkIfMD5IsSame(const std::string& md5, const std::string& fileName) {
    const bool isKept = fileName == "interestingFacts.txt" || fileName == "legends.txt";
    return !isKept || defaults().getStringForKey(fileName) == md5;
}

void AppCore::downloadFileFrom(const std::string& url, const std::string& fileName, const std::string& md5) {
    if (checkIfMD5IsSame(md5, fileName))
        return;
    // Name and sum are captured by value, because the answer can arrive after the caller's strings
    // are gone.
    const auto store = [fileName, md5](const ulmek::UResponse* response) {
        const std::string_view body = downloadedBytes(response);
        if (body.empty())
            return;
        logDebug("Received callback");
        // The sum is stored only after the file has been written. A failed write thus keeps the
        // old sum, and the next call downloads again.
        if (base::writeFileAtomically(storedPath(fileName), body))
            defaults().setStringForKey(fileName, md5);
    };
    downloadImage(url, store, "", kTextFileSeconds);
}

// Gives the first line that is not empty: "\n\nabc\ndef" gives "abc". A missing file, a refused
// name and a file of blank lines all give nullopt. The line is copied out because the views point
// into the local text.
std::optional<std::string> AppCore::getDataFromFile(const std::string& fileName) {
    const std::string content = base::readFile(storedPath(fileName)).value_or("");
    for (const std::string_view line : base::split(content, '\n'))
        if (!line.empty())
            return std::string(line);
    return std::nullopt;
}

bool AppCore::saveFileToDisk(const std::string& name, const std::string& bytes) {
    const std::string path = storedPath(name);
    const bool saved = !path.empty() && base::writeFileAtomically(path, bytes);
    // Success and failure are both logged at error level; the leading 2 in the text marks the
    // failure.
    ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_ERROR, kLogTag, saved ? "File Path %s" : "2 File Path %s",
                                        path.c_str());
    return saved;
}

void AppCore::saveImageInCache(const engine::Image& image, const std::string& name) {
    // JPEG is written only when saving as PNG fails. Both endings are among those that
    // getAvatarImageFromCacheWithName tries.
    if (const std::string path = storedPath(name); !path.empty() && !image.saveToFile(path + ".png"))
        image.saveToFile(path + ".jpg");
}

Sprite* AppCore::getAvatarImageFromCacheWithName(const std::string& name) {
    const std::string path = storedPath(name);
    if (path.empty())
        return nullptr;
    // Read afresh, since a newer card may have rewritten the file.
    for (const char* extension : {".png", ".jpg", ".jpeg"})
        if (engine::textures().reload(path + extension))
            return Sprite::create(path + extension);
    return nullptr;
}

bool AppCore::isAvatarUpdationNeededFor(const std::string& id) {
    // The stored number is the moment from which the picture counts as outdated, not the moment it
    // was loaded.
    return defaults().getDoubleForKey(updateTimeKey(id)) < GetUTCTimeIntervalSince1970InSeconds();
}

// Leaves the picture file in place and only marks it as outdated, so the next check asks for a new
// one.
void AppCore::removePlayerAvatarImageForFbId(const std::string& id) {
    defaults().setDoubleForKey(updateTimeKey(id), kStale);
    defaults().flush();
}

void AppCore::retriveVexloPlayerAvatarImageForId(const std::string& id) {
    const buzz::Jid jid(id);
    VCardInfoStrt card;
    // An id that is not a valid JID is used whole as the card's id.
    card.id = jid.isValid() ? jid.node() : id;
    card.domain = jid.domain();
    card.imagePath = g_mainApp->GetImageCacheFilePath();
    // The card is requested only when no picture can be loaded from disk under its id.
    if (hasCardPicture(jid) && !getAvatarImageFromCacheWithName(card.id))
        jabber()->GetVcardInfo(std::move(card));
}

// The default icon is returned at once, whatever the queue does. The real picture never comes
// through this return value, so the caller has to fetch it later.
Sprite* AppCore::getVexloPlayerAvatarImageForId(const std::string& id) {
    getPlayerAvatarImageForId(buzz::Jid(id));
    return Sprite::create("defaultplayericon.png");
}

void AppCore::getPlayerAvatarImageForId(const buzz::Jid& jid) {
    // Guests and computer players are left out, as their pictures come with their cards.
    if (jid.isValid() && !hasCardPicture(jid))
        addToFacebookAvatarImageQueue(jid.Str());
}
