#include "sdk/device/MailSenderAndr.h"

#include "log/Log.h"
#include "sdk/device/HelperJni.h"

namespace ulmek {

void MailSenderAndr::WriteEmailTo(const std::string& to, const std::string& subject, const std::string& body,
                                  const std::vector<std::string>& files) {
    const std::string archive = "AppState.zip";
    Log::getInstance()->writeLog(Log::LOG_NOTICE, "MailSenderAndr", "No of attached files: %zu", files.size());
    zipFilesJNI(files, archive);
    sendMailJNI(to, subject, body, archive);
}

} // namespace ulmek
