/*
 * Makes a root certificate, writes it to a temporary folder and signs server certificates with it.
 * Constructing the authority makes the root, trust() names that root's file in a setting, and
 * issue() writes a certificate and key pair for each call. Every certificate, the root included,
 * is built and signed in Signer's constructor, and the running count of issued ones supplies both
 * the file names and the serial numbers.
 */
#include "peer/TestAuthority.h"

#include "base/Settings.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <stdexcept>

namespace test {
namespace {

constexpr long kDay = 24 * 60 * 60;
constexpr const char* kRootFile = "root.pem";

auto createFile(const std::string& path) {
    std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "w"), &BIO_free);
    if (!file)
        throw std::runtime_error("Can't write " + path);
    return file;
}

/// Each root has a name of its own: a stranger's that shared it would pass for the trusted one until its signature.
std::string nextRootName() {
    static std::atomic<int> roots = 0;
    return "Test root " + std::to_string(++roots);
}

} // namespace

/// A new key with its certificate.
struct TestAuthority::Signer {
    /// Without an issuer, a root.
    Signer(const std::string& name, long serial, Validity validity, const Signer* issuer) {
        X509* own = certificate.get();
        X509_set_version(own, X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(own), serial);
        // Expired runs from two days ago to one day ago, Current from two days ago to one day
        // ahead, so the start comes before the end in both.
        X509_gmtime_adj(X509_getm_notBefore(own), -2 * kDay);
        X509_gmtime_adj(X509_getm_notAfter(own), validity == Validity::Expired ? -kDay : kDay);
        X509_set_pubkey(own, key.get());
        X509_NAME_add_entry_by_txt(X509_get_subject_name(own), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
        if (issuer)
            extend(NID_subject_alt_name, "DNS:" + name);
        else
            extend(NID_basic_constraints, "critical,CA:TRUE");

        // A root signs itself with its own key. The signature covers the fields set above, so any
        // change to them has to come before X509_sign.
        const Signer& signer = issuer ? *issuer : *this;
        X509_set_issuer_name(own, X509_get_subject_name(signer.certificate.get()));
        if (X509_sign(own, signer.key.get(), EVP_sha256()) == 0)
            throw std::runtime_error("Can't sign a certificate");
    }

    void extend(int kind, const std::string& value) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, kind, value.c_str());
        // X509_add_ext stores a copy, so the extension made here still has to be freed.
        X509_add_ext(certificate.get(), extension, -1);
        X509_EXTENSION_free(extension);
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), &EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), &X509_free};
};

TestAuthority::TestAuthority() : _root(std::make_unique<Signer>(nextRootName(), 1, Validity::Current, nullptr)) {
    PEM_write_bio_X509(createFile(_folder.path() / kRootFile).get(), _root->certificate.get());
}

TestAuthority::~TestAuthority() {
    // Only an authority that was trusted clears the setting. The folder is a member, so it still
    // exists at this point.
    if (_trusted)
        base::Settings::set("server.ca_file", "");
}

void TestAuthority::trust() {
    base::Settings::set("server.ca_file", (_folder.path() / kRootFile).string());
    _trusted = true;
}

ServerIdentity TestAuthority::issue(const std::string& hostName, Validity validity) {
    // The root has serial 1, so the first server certificate gets serial 2 and the files 1.crt and
    // 1.key.
    const Signer server(hostName, ++_issued + 1, validity, _root.get());
    const std::string stem = _folder.path() / std::to_string(_issued);
    const ServerIdentity identity{stem + ".crt", stem + ".key"};
    PEM_write_bio_X509(createFile(identity.certificateFile).get(), server.certificate.get());
    PEM_write_bio_PrivateKey(createFile(identity.keyFile).get(), server.key.get(), nullptr, nullptr, 0, nullptr,
                             nullptr);
    return identity;
}

} // namespace test
