#include "xmpp/CryptString.h"

#include <openssl/crypto.h>

namespace talk_base {

CryptString& CryptString::operator=(const CryptString& other) {
    if (this != &other) {
        clear();
        _secret = other._secret;
    }
    return *this;
}

void CryptString::clear() {
    OPENSSL_cleanse(_secret.data(), _secret.size());
    _secret.clear();
}

} // namespace talk_base
