// Opens the mail composer with files attached as one archive.
#pragma once

#include <string>
#include <vector>

namespace ulmek {

class MailSenderAndr {
public:
    static void WriteEmailTo(const std::string& to, const std::string& subject, const std::string& body,
                             const std::vector<std::string>& files);
};

} // namespace ulmek
