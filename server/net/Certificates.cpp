/*
 * Keeps a self-signed root certificate and a server certificate signed by it as PEM files in a
 * folder. What the folder already holds is tested first, and only if that fails are both made
 * anew: the root, then the leaf, which takes its issuer name and key identifier from the root.
 * OpenSSL handles live in unique_ptr aliases, so an exception at any step frees them. A failed
 * OpenSSL step becomes a std::runtime_error.
 */
#include "server/net/Certificates.h"

#include "base/Files.h"
#include "server/LocalServer.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

namespace server {
namespace {

template <auto Free>
struct Deleter {
    void operator()(auto* handle) const { Free(handle); }
};
using Bio = std::unique_ptr<BIO, Deleter<BIO_free>>;
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Deleter<X509_free>>;
using Extension = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION_free>>;
using Extensions = std::initializer_list<std::pair<int, const char*>>;

// The validity starts 30 days before the issue, so a clock that is later set back by less than
// that still finds the certificate valid.
constexpr int kDaysBack = 30;
constexpr int kDaysAhead = 3650;

void require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("Can't make the server's certificate");
}

Key newKey() {
    // A curve, since an RSA key would add a good part of a second to the first start.
    Key key(EVP_EC_gen("P-256"));
    require(key != nullptr);
    return key;
}

/// Without `issuer` it is its own.
Certificate issue(const char* name, const Key& key, X509* issuer, const Key& issuerKey, Extensions extensions) {
    Certificate certificate(X509_new());
    X509* const x509 = certificate.get();
    require(x509 != nullptr);
    if (!issuer)
        issuer = x509;

    // A random serial tells a new root from an earlier one of the same name. In the chain below,
    // the issuer's name comes after the subject's, because a self-signed certificate copies the
    // subject just set.
    std::uint64_t serial = 0;
    require(RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial) == 1 &&
            ASN1_INTEGER_set_uint64(X509_get_serialNumber(x509), serial) && X509_set_version(x509, X509_VERSION_3) &&
            X509_time_adj_ex(X509_getm_notBefore(x509), -kDaysBack, 0, nullptr) &&
            X509_time_adj_ex(X509_getm_notAfter(x509), kDaysAhead, 0, nullptr) && X509_set_pubkey(x509, key.get()) &&
            X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                                       reinterpret_cast<const unsigned char*>(name), -1, -1, 0) &&
            X509_set_issuer_name(x509, X509_get_subject_name(issuer)));

    // The extensions need the public key and the issuer in place: "hash" is computed from this
    // certificate's key, and "keyid" is copied from the issuer's subject key identifier.
    X509V3_CTX context{};
    X509V3_set_ctx(&context, issuer, x509, nullptr, nullptr, 0);
    for (const auto& [id, value] : extensions) {
        const Extension extension(X509V3_EXT_conf_nid(nullptr, &context, id, value));
        // X509_add_ext adds a copy, so the handle still frees its own extension in each round.
        require(extension && X509_add_ext(x509, extension.get(), -1));
    }
    // Signing comes last, since the signature covers all that was set above. The result is the
    // signature's size, or 0 on failure.
    require(X509_sign(x509, issuerKey.get(), EVP_sha256()) > 0);
    return certificate;
}

// A null `key` writes the certificate alone. The certificate must precede the key, because
// areUsable reads them in that order from one BIO, and a PEM read skips the blocks it isn't
// looking for.
void writePem(const std::filesystem::path& path, const Certificate& certificate, EVP_PKEY* key) {
    const Bio pem(BIO_new(BIO_s_mem()));
    require(pem && PEM_write_bio_X509(pem.get(), certificate.get()));
    require(!key || PEM_write_bio_PrivateKey(pem.get(), key, nullptr, nullptr, 0, nullptr, nullptr));
    char* text = nullptr;
    // The text belongs to the BIO and has no terminating zero, so the size must go with it.
    const auto size = static_cast<std::size_t>(BIO_get_mem_data(pem.get(), &text));
    if (!base::writeFileAtomically(path, {text, size}))
        throw std::runtime_error("Can't write " + path.string());
}

bool areUsable(const Certificates& files) {
    const Bio rootFile(BIO_new_file(files.root.c_str(), "r"));
    const Bio identityFile(BIO_new_file(files.identity.c_str(), "r"));
    if (!rootFile || !identityFile)
        return false;
    const Certificate root(PEM_read_bio_X509(rootFile.get(), nullptr, nullptr, nullptr));
    const Certificate leaf(PEM_read_bio_X509(identityFile.get(), nullptr, nullptr, nullptr));
    const Key key(PEM_read_bio_PrivateKey(identityFile.get(), nullptr, nullptr, nullptr));
    // X509_cmp_current_time gives 0 for a time it can't read, so the strict comparisons count that
    // as unusable too.
    return root && leaf && key && X509_verify(leaf.get(), X509_get0_pubkey(root.get())) == 1 &&
           X509_check_private_key(leaf.get(), key.get()) == 1 &&
           X509_cmp_current_time(X509_get0_notBefore(leaf.get())) < 0 &&
           X509_cmp_current_time(X509_get0_notAfter(leaf.get())) > 0;
}

} // namespace

Certificates ensureCertificates(const std::filesystem::path& folder) {
    const Certificates files{folder / "root.pem", folder / "localhost.pem"};
    if (areUsable(files))
        return files;
    // Errors left by the failed reads stay in this thread's queue, where a later TLS call could
    // take them for its own.
    ERR_clear_error();

    // The root's key is never stored: nothing else can be signed with a root that the game trusts.
    const Key rootKey = newKey();
    const Certificate root = issue("Vexlo local root", rootKey, nullptr, rootKey,
                                   {{NID_basic_constraints, "critical,CA:TRUE,pathlen:0"},
                                    {NID_key_usage, "critical,keyCertSign"},
                                    {NID_subject_key_identifier, "hash"}});
    const Key key = newKey();
    const Certificate leaf = issue(LocalServer::kHost, key, root.get(), rootKey,
                                   {{NID_basic_constraints, "critical,CA:FALSE"},
                                    {NID_key_usage, "critical,digitalSignature"},
                                    {NID_ext_key_usage, "serverAuth"},
                                    {NID_authority_key_identifier, "keyid"},
                                    {NID_subject_alt_name, "DNS:localhost,DNS:127.0.0.1,IP:127.0.0.1"}});
    writePem(files.root, root, nullptr);
    // Each file is replaced atomically, but the pair isn't. If the program stops between the two,
    // the old leaf doesn't verify against the new root, and the next call makes both again.
    writePem(files.identity, leaf, key.get());
    return files;
}

} // namespace server
