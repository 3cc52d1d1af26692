/*
 * Fills the certificate store of an SSL_CTX from PEM text compiled into the program and, when the
 * settings name one, from a file. The built-in text is decoded once, and the resulting objects are
 * added to each context passed in. Failures are logged and don't stop the remaining roots from
 * being added.
 */
#include "talk/net/TrustedRoots.h"

#include "base/Settings.h"
#include "log/Log.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <memory>

namespace talk_base {
namespace {

using ulmek::Log;

constexpr std::string_view kBuiltinRoots =
#include "BuiltinRoots.inc"
    ;

STACK_OF(X509) * decodeBuiltinRoots() {
    STACK_OF(X509)* roots = sk_X509_new_null();
    const std::unique_ptr<BIO, decltype(&BIO_free)> text(
        BIO_new_mem_buf(kBuiltinRoots.data(), static_cast<int>(kBuiltinRoots.size())), &BIO_free);
    unsigned char* der = nullptr;
    long length = 0;
    while (roots && text && PEM_bytes_read_bio(&der, &length, nullptr, PEM_STRING_X509, text.get(), nullptr, nullptr)) {
        // d2i_X509 advances the pointer it is given, so it gets a copy and `der` still points to
        // the start of the block to free.
        const unsigned char* position = der;
        if (X509* root = d2i_X509(nullptr, &position, length))
            sk_X509_push(roots, root);
        OPENSSL_free(der);
    }
    ERR_clear_error(); // The end of the text counts as one.
    return roots;
}

} // namespace

bool LoadBuiltinSSLRootCertificates(SSL_CTX* context) {
    // Decoding costs more than a whole handshake, so it is done once and kept for the life of the process.
    static const STACK_OF(X509)* const roots = decodeBuiltinRoots();

    bool anyAdded = false;
    // For a null stack sk_X509_num gives -1, so the loop is skipped and the result is false.
    for (int i = 0; i < sk_X509_num(roots); ++i) {
        if (X509_STORE_add_cert(SSL_CTX_get_cert_store(context), sk_X509_value(roots, i)) == 1)
            anyAdded = true;
        else
            Log::getInstance()->writeLog(Log::LOG_WARN, kTlsLogTag, "Unable to add certificate.");
    }
    return anyAdded;
}

void loadConfiguredRoot(SSL_CTX* context) {
    const std::string path = base::Settings::text("server.ca_file");
    if (!path.empty() && SSL_CTX_load_verify_file(context, path.c_str()) != 1)
        Log::getInstance()->writeLog(Log::LOG_ERROR, kTlsLogTag, "No certificate could be read from %s", path.c_str());
}

} // namespace talk_base
