/*
 * Makes a uniquely named folder under the system's temporary path and deletes it recursively on
 * destruction.
 */
#include "common/TempDir.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace test {

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "vexlo-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    _path = pattern;
}

TempDir::~TempDir() {
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace test
