// The roots that the game server's certificate may chain to. The platform's own store is never consulted.
#pragma once

struct ssl_ctx_st;

namespace talk_base {

inline constexpr const char* kTlsLogTag = "CustomOpenSSLAdapter";

/// Adds the roots of roots.pem, which is built into the program. False when none could be added.
bool LoadBuiltinSSLRootCertificates(ssl_ctx_st* context);

/// Adds the root that the setting server.ca_file names, if it names one.
void loadConfiguredRoot(ssl_ctx_st* context);

} // namespace talk_base
