// The server's TLS identity, made on this machine.
#pragma once

#include <filesystem>

namespace server {

struct Certificates {
    /// What a client must trust.
    std::filesystem::path root;
    /// The certificate for "localhost", and its key.
    std::filesystem::path identity;
};

/// Keeps a valid pair that the folder already has, else makes a new one. Throws std::runtime_error.
Certificates ensureCertificates(const std::filesystem::path& folder);

} // namespace server
