// The store of gift items that players hand each other at a table.
#pragma once

#include <string>
#include <vector>

struct VirtualGift {
    std::string name;
    std::string cost;
    std::string index;
};

struct VirtualGiftCategory {
    std::string ctype;
    std::vector<VirtualGift> gifts;
};

struct VirtualGiftStore {
    std::string count;
    std::string url;
    std::string hash;
    std::vector<VirtualGiftCategory> categories;
};

/// A purchase, as asked for and as confirmed.
struct GiftInfo {
    std::string table_id;
    std::vector<std::string> friend_ids;
    std::string index;
    std::string cost;
};

struct GiftReceivedStruct {
    std::string index;
    std::string to_id;
    std::string from_id;
};
