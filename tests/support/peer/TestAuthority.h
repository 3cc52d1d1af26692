// A throw-away certification authority.
#pragma once

#include "common/TempDir.h"

#include <memory>
#include <string>

namespace test {

/// Two PEM files.
struct ServerIdentity {
    std::string certificateFile;
    std::string keyFile;
};

/// Its files last as long as it does.
class TestAuthority {
public:
    enum class Validity { Current, Expired };

    TestAuthority();
    ~TestAuthority();

    /// Points the setting server.ca_file at this authority's root, until the authority is destroyed.
    void trust();
    ServerIdentity issue(const std::string& hostName, Validity validity = Validity::Current);

private:
    struct Signer;

    TempDir _folder;
    std::unique_ptr<Signer> _root;
    int _issued = 0;
    bool _trusted = false;
};

} // namespace test
