// Owns a file descriptor.
#pragma once

#include <unistd.h>

#include <utility>

namespace talk_base {

class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept { std::swap(_descriptor, other._descriptor); }
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    ~FileDescriptor() {
        if (isOpen())
            ::close(_descriptor);
    }

    int get() const { return _descriptor; }
    bool isOpen() const { return _descriptor >= 0; }

private:
    int _descriptor = -1;
};

} // namespace talk_base
