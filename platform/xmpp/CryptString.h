// A secret text.
#pragma once

#include <string>
#include <string_view>

namespace talk_base {

/// Can't be printed by accident, and wipes its memory when it lets go of it. Every copy owns its secret.
class CryptString {
public:
    CryptString() = default;
    explicit CryptString(std::string_view secret) : _secret(secret) {}
    CryptString(const CryptString&) = default;
    CryptString& operator=(const CryptString& other);
    ~CryptString() { clear(); }

    std::string_view reveal() const { return _secret; }
    bool empty() const { return _secret.empty(); }
    void clear();

private:
    std::string _secret;
};

} // namespace talk_base
