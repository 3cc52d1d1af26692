// SHA-1 (RFC 3174), with a hexadecimal result.
#pragma once

#include "sdk/util/Digest.h"

#include <string>

namespace ulmek {

enum Sha1Status { kSha1Success = 0, kSha1Null = 1, kSha1StateError = 3 };

struct SHA1Context {
    Digest digest{Digest::Algorithm::Sha1};
    std::string hex;              ///< Empty until computed.
    int corrupted = kSha1Success; ///< Once set, what every call returns until a reset.
};

int SHA1Reset(SHA1Context* context);
int SHA1Input(SHA1Context* context, const unsigned char* bytes, unsigned length);
/// Appends 40 lower-case digits to `text`.
int SHA1Result(SHA1Context* context, std::string& text);

} // namespace ulmek
