/*
 * Computes MD5 on top of Digest, in pieces or in one go. The hexadecimal text doubles as the mark
 * of being finalized: while it is empty, update feeds the digest, and once finalize has filled it,
 * further data is ignored until init.
 */
#include "sdk/util/Md5.h"

#include <ostream>

namespace ulmek {

MD5::MD5() = default;

MD5::MD5(std::string_view text) {
    _digest.add(text.data(), text.size());
    finalize();
}

void MD5::init() {
    *this = MD5();
}

void MD5::update(const unsigned char* data, unsigned length) {
    if (_hex.empty())
        _digest.add(data, length);
}

void MD5::update(const char* data, unsigned length) {
    update(reinterpret_cast<const unsigned char*>(data), length);
}

MD5& MD5::finalize() {
    // A second call must not reach finish() again, as the context is already closed; it keeps the
    // first result.
    if (_hex.empty())
        _hex = _digest.finish();
    return *this;
}

std::ostream& operator<<(std::ostream& out, const MD5& digest) {
    return out << digest.hexdigest();
}

std::string md5(std::string_view text) {
    return MD5(text).hexdigest();
}

} // namespace ulmek
