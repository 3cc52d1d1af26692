/*
 * Runs an OpenSSL digest: the constructor picks the algorithm and starts the context, add feeds it
 * piece by piece, and finish closes it and spells the result in hexadecimal.
 */
#include "sdk/util/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace ulmek {

void Digest::Deleter::operator()(evp_md_ctx_st* context) const {
    EVP_MD_CTX_free(context);
}

Digest::Digest(Algorithm algorithm) : _context(EVP_MD_CTX_new()) {
    // The null test comes first, since a failed allocation leaves no context to initialise. Either
    // failure throws, so a Digest that gets constructed is ready for add.
    if (!_context || !EVP_DigestInit_ex(_context.get(), algorithm == Algorithm::Md5 ? EVP_md5() : EVP_sha1(), nullptr))
        throw std::runtime_error("OpenSSL doesn't offer the digest");
}

void Digest::add(const void* data, std::size_t size) {
    EVP_DigestUpdate(_context.get(), data, size);
}

std::string Digest::finish() {
    unsigned char bytes[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_DigestFinal_ex(_context.get(), bytes, &size);
    // Two digits a byte, with a leading zero: 0x0a gives "0a", so the 16 bytes of an MD5 give 32
    // digits.
    return fmt::format("{:02x}", fmt::join(bytes, bytes + size, ""));
}

} // namespace ulmek
