// A running message digest, computed by OpenSSL.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct evp_md_ctx_st;

namespace ulmek {

class Digest {
public:
    enum class Algorithm { Md5, Sha1 };

    explicit Digest(Algorithm algorithm);

    void add(const void* data, std::size_t size);
    /// In lower-case hexadecimal. Nothing may be added afterwards.
    std::string finish();

private:
    struct Deleter {
        void operator()(evp_md_ctx_st* context) const;
    };

    std::unique_ptr<evp_md_ctx_st, Deleter> _context;
};

} // namespace ulmek
