// Pictures for the dialogs to download.
#pragma once

#include "engine/storage/FileUtils.h"

#include <fstream>
#include <sstream>

// Opens the file in binary mode, so no byte is translated on its way into the string.
inline std::string bytesOfAsset(const std::string& name) {
    std::ostringstream bytes;
    bytes << std::ifstream(engine::FileUtils::getInstance()->fullPathForFilename(name), std::ios::binary).rdbuf();
    return bytes.str();
}
