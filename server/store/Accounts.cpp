#include "server/store/Accounts.h"

#include "base/Clock.h"
#include "xmpp/Encoding.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace server {
namespace {

// Few rounds: passwords are device ids and tokens, which no dictionary has, and every launch logs in.
constexpr int kHashRounds = 256;
constexpr int kSaltBytes = 16;
constexpr std::size_t kGuestNameDigits = 4;
/// So that the gifts screen has something to show from the start.
constexpr std::size_t kWaitingGifts = 2;

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string newSalt() {
    std::string salt(kSaltBytes, '\0');
    if (RAND_bytes(bytesOf(salt), kSaltBytes) != 1)
        throw std::runtime_error("No random bytes for a salt");
    return talk_base::encodeBase64(salt);
}

std::string hashOf(const std::string& secret, std::string salt) {
    std::string hash(SHA256_DIGEST_LENGTH, '\0');
    if (!PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()), bytesOf(salt), static_cast<int>(salt.size()),
                           kHashRounds, EVP_sha256(), SHA256_DIGEST_LENGTH, bytesOf(hash)))
        throw std::runtime_error("Can't hash a password");
    return talk_base::encodeBase64(hash);
}

bool isSame(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace

std::int64_t secondsSince1970() {
    return std::chrono::duration_cast<std::chrono::seconds>(base::Clock::wall()).count();
}

Accounts::Accounts(Database& database, const Domains& domains) : _database(database), _domains(domains) {
    _database.run("DELETE FROM accounts WHERE delete_at BETWEEN 1 AND ?", {secondsSince1970()});
    addDemoAccounts();
}

bool Accounts::logIn(const buzz::Jid& jid, const std::string& password) {
    if (!_domains.takesLogins(jid.domain()) || password.empty())
        return false;
    const std::string player = jid.Str();
    if (!_database
             .run("DELETE FROM accounts WHERE jid = ? AND delete_at BETWEEN 1 AND ? RETURNING jid",
                  {player, secondsSince1970()})
             .empty())
        addDemoAccounts();

    const auto stored = _database.run("SELECT salt, password_hash FROM accounts WHERE jid = ?", {player});
    if (stored.empty())
        add(player, password, "Guest_" + jid.node().substr(0, kGuestNameDigits), demo::kStartingChips);
    else if (!isSame(hashOf(password, stored[0].text(0)), stored[0].text(1)))
        return false;
    _database.run("UPDATE accounts SET logins = logins + 1 WHERE jid = ?", {player});
    return true;
}

std::optional<Account> Accounts::find(const std::string& player) const {
    const auto rows =
        _database.run("SELECT name, chips, experience, logins, delete_at FROM accounts WHERE jid = ?", {player});
    if (rows.empty())
        return std::nullopt;
    const Database::Row& row = rows[0];
    return Account{player, row.text(0), row.number(1), row.number(2), row.number(3), row.number(4)};
}

Account Accounts::get(const std::string& player) const {
    if (auto account = find(player))
        return std::move(*account);
    throw std::out_of_range("No account for " + player);
}

std::string Accounts::photo(const std::string& player) const {
    const auto rows = _database.run("SELECT base64 FROM photos WHERE jid = ?", {player});
    return rows.empty() ? std::string() : rows[0].text(0);
}

void Accounts::credit(const std::string& player, std::int64_t chips, std::int64_t experience) {
    _database.run("UPDATE accounts SET chips = chips + ?, experience = experience + ? WHERE jid = ?",
                  {chips, experience, player});
}

void Accounts::setName(const std::string& player, const std::string& name) {
    _database.run("UPDATE accounts SET name = ? WHERE jid = ?", {name, player});
}

void Accounts::setPhoto(const std::string& player, const std::string& base64) {
    _database.run("INSERT OR REPLACE INTO photos VALUES (?, ?)", {player, base64});
}

void Accounts::setDeletionTime(const std::string& player, std::int64_t time) {
    _database.run("UPDATE accounts SET delete_at = ? WHERE jid = ?", {time, player});
}

bool Accounts::redeem(const std::string& player, const std::string& purchase, std::int64_t chips) {
    bool isNew = false;
    _database.transaction([&] {
        isNew = !_database
                     .run("INSERT OR IGNORE INTO receipts VALUES (?, ?) RETURNING digest",
                          {hashOf(purchase, "receipt"), player})
                     .empty();
        if (isNew)
            credit(player, chips);
    });
    return isNew;
}

bool Accounts::hasPurchased(const std::string& player) const {
    return !_database.run("SELECT 1 FROM receipts WHERE buyer = ? LIMIT 1", {player}).empty();
}

void Accounts::add(const std::string& player, const std::string& password, std::string_view name, std::int64_t chips) {
    const std::string salt = newSalt();
    _database.run("INSERT INTO accounts (jid, salt, password_hash, name, chips) VALUES (?, ?, ?, ?, ?)",
                  {player, salt, hashOf(password, salt), std::string(name), chips});
}

void Accounts::addDemoAccounts() {
    _database.transaction([this] {
        const demo::SocialAccount& first = demo::socialAccounts().front();
        const bool isFirstNew = !find(_domains.jidOf(first));
        for (const demo::SocialAccount& account : demo::socialAccounts())
            if (!find(_domains.jidOf(account)))
                add(_domains.jidOf(account), account.accessToken(), account.name, account.chips);
        if (!isFirstNew)
            return;
        for (const demo::SocialAccount& sender : demo::socialAccounts().subspan(1, kWaitingGifts))
            _database.run("INSERT INTO gifts (sender, recipient, sent_at) VALUES (?, ?, 0)",
                          {_domains.jidOf(sender), _domains.jidOf(first)});
    });
}

} // namespace server
