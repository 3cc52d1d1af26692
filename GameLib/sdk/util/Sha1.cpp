/*
 * Offers SHA-1 as functions that work on a caller's context and return a status. Input may come in
 * pieces before the result is taken. Input after the result marks the context corrupted, and it
 * stays so until SHA1Reset.
 */
#include "sdk/util/Sha1.h"

namespace ulmek {

int SHA1Reset(SHA1Context* context) {
    if (!context)
        return kSha1Null;
    *context = {};
    return kSha1Success;
}

int SHA1Input(SHA1Context* context, const unsigned char* bytes, unsigned length) {
    // Tested before the pointers, so empty input succeeds even with a null context or a corrupted
    // one.
    if (length == 0)
        return kSha1Success;
    if (!context || !bytes)
        return kSha1Null;
    if (!context->hex.empty())
        context->corrupted = kSha1StateError;
    if (context->corrupted == kSha1Success)
        context->digest.add(bytes, length);
    return context->corrupted;
}

int SHA1Result(SHA1Context* context, std::string& text) {
    if (!context)
        return kSha1Null;
    if (context->corrupted != kSha1Success)
        return context->corrupted;
    // Computed once and kept, so asking again appends the same digits.
    if (context->hex.empty())
        context->hex = context->digest.finish();
    text += context->hex;
    return kSha1Success;
}

} // namespace ulmek
