// Lets OpenSSL read and write through one of our sockets.
#pragma once

struct bio_st;

namespace talk_base {

class Socket;

/// The BIO only borrows the socket. Null on failure.
bio_st* newSocketBio(Socket& socket);

} // namespace talk_base
