// The game's two faces.
#pragma once

namespace font {

constexpr const char* kBold = "Gudea-Bold.ttf";
constexpr const char* kRegular = "helvetica.ttf";

} // namespace font
