// MD5 (RFC 1321), for names and checksums that peers and stored files expect.
#pragma once

#include "sdk/util/Digest.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace ulmek {

class MD5 {
public:
    MD5();
    /// Already finalized.
    explicit MD5(std::string_view text);

    void init();
    void update(const unsigned char* data, unsigned length);
    void update(const char* data, unsigned length);
    MD5& finalize();
    /// 32 lower-case digits; empty until finalized.
    std::string hexdigest() const { return _hex; }

private:
    Digest _digest{Digest::Algorithm::Md5};
    std::string _hex;
};

std::ostream& operator<<(std::ostream& out, const MD5& digest);

/// 32 lower-case hexadecimal digits.
std::string md5(std::string_view text);

} // namespace ulmek
