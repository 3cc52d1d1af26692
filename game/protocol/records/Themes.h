// The theme store and its themes.
#pragma once

#include <string>
#include <vector>

struct VirtualTheme {
    /// Of a purchase reply only, like `error`.
    std::string from;
    std::string error;
    std::string hash;
    std::string name;
    std::string cost;
    std::string index;
    std::string url;
    /// The preview picture's hash and address.
    std::string sshash;
    std::string ssurl;
};

struct VirtualThemeCategory {
    std::string ctype;
    std::vector<VirtualTheme> themes;
};

struct VirtualThemeStore {
    std::string url;
    std::string count;
    std::vector<VirtualThemeCategory> categories;
};
