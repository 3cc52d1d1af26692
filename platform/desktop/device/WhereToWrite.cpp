#include "desktop/device/WhereToWrite.h"

#include "engine/host/Services.h"
#include "log/Log.h"
#include "ui/toast/NotificationManager.h"

#include <fmt/format.h>

namespace desktop {
namespace {

/// Long enough to read an address and copy down a subject.
constexpr int kToastSeconds = 12;

} // namespace

std::string whereToWrite(const std::string& to, const std::string& subject) {
    const std::string about = subject.empty() ? "" : fmt::format(" with the subject \"{}\"", subject);
    return fmt::format("No mail program opened. Write to {}{}. The address is on the clipboard.", to, about);
}

void tellWhereToWrite(const std::string& to, const std::string& subject) {
    // Only the address and subject: the body holds the player's ids.
    ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_ERROR, "Mail", "No mail program opened the mail to %s (%s)",
                                        to.c_str(), subject.c_str());
    engine::setClipboardText(to);
    NotificationManager::getInstance()->showIncomingMessageView(whereToWrite(to, subject), kToastSeconds, false);
}

} // namespace desktop
