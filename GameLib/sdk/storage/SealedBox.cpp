/*
 * Encrypts and decrypts through one routine, transform, which drives OpenSSL in either direction.
 * seal lays a box out as nonce, encrypted text and tag, and open cuts it apart at the same fixed
 * sizes, so a change to the layout or the sizes makes stored boxes unreadable. Failures come back
 * as an empty optional, but seal also lets the exception of randomBytes through.
 */
#include "sdk/storage/SealedBox.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace ulmek::sealed {
namespace {

constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

// The values are those that EVP_CipherInit_ex expects for its last argument.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writableBytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// Encrypting fills `tag`; decrypting checks it.
std::optional<std::string> transform(Direction direction, std::string_view key, std::string_view nonce,
                                     std::string_view input, std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    std::string output(input.size(), '\0');
    int written = 0;

    // OpenSSL gets only a pointer to the key and reads kKeySize bytes from it, so the length has
    // to be checked before the call.
    if (!context || key.size() != kKeySize ||
        !EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce), direction) ||
        !EVP_CipherUpdate(context, writableBytesOf(output), &written, bytesOf(input), static_cast<int>(input.size())))
        return std::nullopt;
    // The expected tag has to be set before the final step, because that step compares it. The
    // decrypted text leaves this function only after the comparison has succeeded.
    if (direction == kDecrypt && EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) <= 0)
        return std::nullopt;
    if (EVP_CipherFinal_ex(context, writableBytesOf(output) + written, &written) <= 0)
        return std::nullopt;
    // The tag exists only once the final step is done.
    if (direction == kEncrypt && EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) <= 0)
        return std::nullopt;
    return output;
}

} // namespace

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(writableBytesOf(bytes), static_cast<int>(count)) != 1)
        throw std::runtime_error("The system has no secure random numbers");
    return bytes;
}

std::optional<std::string> seal(std::string_view key, std::string_view text) {
    const std::string nonce = randomBytes(kNonceSize);
    std::string tag(kTagSize, '\0');
    const std::optional<std::string> encrypted = transform(kEncrypt, key, nonce, text, tag);
    if (!encrypted)
        return std::nullopt;
    return nonce + *encrypted + tag;
}

std::optional<std::string> open(std::string_view key, std::string_view box) {
    // An empty text seals to 12 + 16 = 28 bytes, so anything shorter can't be a box, and the cuts
    // below would run past its start.
    if (box.size() < kNonceSize + kTagSize)
        return std::nullopt;
    std::string tag(box.substr(box.size() - kTagSize));
    box.remove_suffix(kTagSize);
    return transform(kDecrypt, key, box.substr(0, kNonceSize), box.substr(kNonceSize), tag);
}

} // namespace ulmek::sealed
