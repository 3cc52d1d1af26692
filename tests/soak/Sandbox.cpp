/*
 * Moves the process into a temporary folder tree and points its environment there. It can plant
 * files where a stray path would land and list the tree's content, so that two listings show what
 * changed outside the profile between them.
 */
#include "Sandbox.h"

#include "base/Files.h"

#include <fstream>

namespace soak {

namespace fs = std::filesystem;

Sandbox::Sandbox() {
    const fs::path inner = root() / "deep" / "down";
    fs::create_directories(inner);
    fs::current_path(inner);
    for (const char* folder : {"TMPDIR", "HOME", "XDG_DATA_HOME"})
        _environment.set(folder, inner);
    for (const char* proxy : {"http_proxy", "https_proxy"})
        _environment.set(proxy, "http://127.0.0.1:1");
    _environment.set("no_proxy", "127.0.0.1,localhost");
}

Sandbox::~Sandbox() {
    std::error_code ignored; // Out of the folder that is about to go, even where the former one has gone too.
    fs::current_path(_formerWorkingFolder, ignored);
}

void Sandbox::plantDecoys(const fs::path& profile) {
    // The root itself is the last folder served. The profile must lie under it, or the climb would
    // never meet its end.
    for (fs::path folder = profile.parent_path(); folder != root().parent_path(); folder = folder.parent_path())
        for (const char* extension : {".png", ".jpg"})
            std::ofstream(folder / (std::string(kDecoy) + extension)) << kDecoy;
}

std::map<std::string, std::string> Sandbox::filesOutside(const fs::path& profile) const {
    std::map<std::string, std::string> files;
    for (fs::recursive_directory_iterator entry(root()), end; entry != end; ++entry) {
        // Neither folder is entered or listed. Other folders are listed with empty content, so one
        // that appears or goes still shows.
        if (entry->path() == profile || entry->path() == profile.parent_path() / "server")
            entry.disable_recursion_pending();
        else
            files[entry->path()] = entry->is_directory() ? "" : base::readFile(entry->path()).value_or("");
    }
    return files;
}

} // namespace soak
