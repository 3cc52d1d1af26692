// Reads a file of [sections] and name=value lines, plain or scrambled with a letter shift.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace ulmek {

class IniReader {
public:
    /// By make_key.
    using Values = std::map<std::string, std::string>;

    /// A relative path is looked for along the search paths. Nothing is read yet.
    explicit IniReader(std::string path);

    /// Of a repeated key, the result holds the first value and get_value answers the last.
    Values read_ini_file(std::string_view separator);
    Values read_encrypted_file(std::string_view key, std::string_view separator);
    std::string get_value(std::string_view section, std::string_view name, std::string_view defaultValue) const;

    /// "section_name", in lower case.
    static std::string make_key(std::string_view section, std::string_view name);
    /// Without the blanks at both ends; tabs stay.
    static std::string trim(std::string_view text);
    static std::string setLineTerminatingCharacter(std::string text);
    /// The letter shift only hides a file from a glance: it protects no secret.
    static std::string decrypyt_data(std::string_view text, std::string_view key);
    static std::string encrypt_data(std::string_view text, std::string_view key);

private:
    Values get_data_map(std::string_view key, std::string_view separator);

    std::string _path;
    Values _values;
};

} // namespace ulmek
