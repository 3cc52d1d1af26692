/*
 * Wraps a Socket in a custom OpenSSL BIO, so that TLS traffic goes through the socket's Send and
 * Recv. newSocketBio builds the method table once and stores the socket's address as the BIO's
 * data, from which the read, write and control callbacks get it back. Reads and writes both end in
 * finish, which turns the socket's result into the return value and retry flags that OpenSSL
 * expects.
 */
#include "talk/net/SocketBio.h"

#include "xmpp/Socket.h"

#include <openssl/bio.h>

#include <cstring>

namespace talk_base {
namespace {

Socket& socketOf(BIO* bio) {
    return *static_cast<Socket*>(BIO_get_data(bio));
}

/// Passes on the bytes moved, or marks the BIO for a retry in `direction` when the socket would block.
int finish(BIO* bio, int moved, int direction) {
    // A flag left from an earlier blocked call would make a hard failure look like one worth
    // retrying.
    BIO_clear_retry_flags(bio);
    if (moved > 0)
        return moved;
    if (isBlockingError(socketOf(bio).GetError()))
        BIO_set_flags(bio, direction | BIO_FLAGS_SHOULD_RETRY);
    return -1;
}

int writeBytes(BIO* bio, const char* data, int size) {
    return data ? finish(bio, socketOf(bio).Send(data, static_cast<std::size_t>(size)), BIO_FLAGS_WRITE) : -1;
}

int readBytes(BIO* bio, char* buffer, int size) {
    return buffer ? finish(bio, socketOf(bio).Recv(buffer, static_cast<std::size_t>(size)), BIO_FLAGS_READ) : -1;
}

int writeText(BIO* bio, const char* text) {
    return writeBytes(bio, text, static_cast<int>(std::strlen(text)));
}

long control(BIO* bio, int command, long, void*) {
    if (command == BIO_CTRL_EOF)
        return socketOf(bio).GetState() == Socket::State::Closed;
    // A flush succeeds at once, since nothing is buffered here; other commands get 0.
    return command == BIO_CTRL_FLUSH;
}

int create(BIO* bio) {
    BIO_set_init(bio, 1);
    BIO_set_data(bio, nullptr);
    BIO_set_shutdown(bio, 0);
    return 1;
}

BIO_METHOD* makeMethod() {
    BIO_METHOD* method = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "socket");
    if (method) {
        BIO_meth_set_write(method, writeBytes);
        BIO_meth_set_read(method, readBytes);
        BIO_meth_set_puts(method, writeText);
        BIO_meth_set_ctrl(method, control);
        BIO_meth_set_create(method, create);
        BIO_meth_set_destroy(method, [](BIO*) { return 1; });
    }
    return method;
}

} // namespace

BIO* newSocketBio(Socket& socket) {
    static const BIO_METHOD* const method = makeMethod(); // Never freed: a BIO may outlive the statics.
    BIO* bio = method ? BIO_new(method) : nullptr;
    if (bio)
        BIO_set_data(bio, &socket);
    return bio;
}

} // namespace talk_base
