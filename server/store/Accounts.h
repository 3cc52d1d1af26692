// The players' accounts: passwords, names, pictures and chips.
#pragma once

#include "server/Domains.h"
#include "server/store/Database.h"

#include <optional>

namespace server {

struct Account {
    static constexpr std::int64_t kExperiencePerLevel = 100;

    std::string jid;
    std::string name;
    std::int64_t chips = 0;
    std::int64_t experience = 0;
    std::int64_t logins = 0;
    /// Seconds since 1970; 0 unless the player has asked for the deletion.
    std::int64_t deleteAt = 0;

    std::int64_t level() const { return 1 + experience / kExperiencePerLevel; }
    std::int64_t progress() const { return experience % kExperiencePerLevel; }
};

class Accounts {
public:
    /// Erases the accounts whose deletion is due, and adds the demo accounts that are missing.
    Accounts(Database& database, const Domains& domains);

    /// The first login registers.
    bool logIn(const buzz::Jid& player, const std::string& password);

    std::optional<Account> find(const std::string& player) const;
    /// Throws std::out_of_range for a stranger.
    Account get(const std::string& player) const;
    /// Base64; empty when there is none.
    std::string photo(const std::string& player) const;

    /// Chips may be negative.
    void credit(const std::string& player, std::int64_t chips, std::int64_t experience = 0);
    void setName(const std::string& player, const std::string& name);
    void setPhoto(const std::string& player, const std::string& base64);
    void setDeletionTime(const std::string& player, std::int64_t time);

    /// Credits the chips, unless this purchase has been credited before. Returns whether it did.
    bool redeem(const std::string& player, const std::string& purchase, std::int64_t chips);
    bool hasPurchased(const std::string& player) const;

private:
    void add(const std::string& player, const std::string& password, std::string_view name, std::int64_t chips);
    void addDemoAccounts();

    Database& _database;
    const Domains& _domains;
};

/// The time as the database keeps it.
std::int64_t secondsSince1970();

} // namespace server
