// The writable folder, and whole-file reads and writes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

/// The folder of everything the game stores. Ends in "/"; empty until the host has set it.
std::string writablePath();
void setWritablePath(const std::filesystem::path& folder);

/// The folder `name` among the user's own data, as the XDG convention places it.
std::filesystem::path userDataFolder(std::string_view name);
/// The built assets: beside the running program, or else one folder up, where the presets' builds find them.
std::filesystem::path assetFolder();

std::optional<std::string> readFile(const std::filesystem::path& path);

/// Replaces the file in one step, so that a crash leaves the old or the new content. Only the owner may read it.
[[nodiscard]] bool writeFileAtomically(const std::filesystem::path& path, std::string_view content);

/// Whether outside text may name a file inside a folder: not empty, no path separator, no "..".
bool isPlainFileName(std::string_view name);

} // namespace base
