/*
 * Loads the settings from an optional TOML file and from environment variables, checking them
 * against one table, Keys. The file is read first and the environment second, so that a variable
 * overrides the file. Both end in Apply, which picks the Store overload by the type of the field,
 * puts the place in front of an error and records the key as given. Finish then makes the checks
 * that involve more than one key. A new setting of an existing type needs just a row in Keys.
 */
#include <toml++/toml.h>

#include <algorithm>
#include <set>
#include <variant>

#include "backend/settings.h"
#include "engine/base/files.h"
#include "engine/base/lists.h"
#include "engine/base/numbers.h"

namespace vh {
namespace {

using S = DeploymentSettings;

bool IsMadeOf(std::string_view text, std::string_view punctuation) {
    // The ranges are spelled out so that the result does not depend on the locale. An empty text
    // is refused as well, and the checks below rely on that.
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) {
        const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        return isLetter || (c >= '0' && c <= '9') || punctuation.find(c) != punctuation.npos;
    });
}

std::string AsHost(std::string_view text) {
    // With neither ':' nor '/' among the allowed characters, a port or a path fails here.
    if (!IsMadeOf(text, "-._")) throw GameError("must be a host name or IPv4 address, with no port or path");
    return std::string(text);
}

std::string AsWord(std::string_view text) {
    if (!IsMadeOf(text, "-._/+=")) throw GameError("must be one word of letters, digits and \"-._/+=\"");
    return std::string(text);
}

/// A bare host means the secure protocol. The default port is dropped because a signature must name the host just as
/// the transport will.
std::string AsAddress(std::string_view text) {
    const bool plain = text.starts_with("http://");
    const std::string_view scheme = plain ? "http://" : "https://";
    const std::string_view defaultPort = plain ? ":80" : ":443";
    if (text.starts_with(scheme)) text.remove_prefix(scheme.size());
    if (text.ends_with('/')) text.remove_suffix(1);
    if (text.ends_with(defaultPort)) text.remove_suffix(defaultPort.size());
    const std::size_t colon = text.find(':');
    const bool portFits = colon == text.npos || Parse<std::uint16_t>(text.substr(colon + 1));
    // A remaining '/' means a path and is not among the allowed characters. A colon at position 0
    // is a port without a host, and a port such as 70000 does not fit the 16 bits.
    if (!IsMadeOf(text, "-._:") || colon == 0 || !portFits) {
        throw GameError("must be a host, or an http or https address with no path");
    }
    return std::string(scheme) + std::string(text);
}

struct Key {
    std::string_view Name;
    // The alternative held here decides which Store overload runs and how ReadVariable reads a
    // text.
    std::variant<std::string S::*, std::uint16_t S::*, bool S::*, double S::*, TextMap S::*> Field;
    // Needed for each std::string field, because its Store calls this without testing for null.
    // The other overloads ignore it.
    std::string (*Check)(std::string_view) = nullptr;
};

constexpr Key Keys[] = {
    {"game.host", &S::GameHost, AsHost},
    {"game.room_port", &S::RoomPort},
    {"game.secure_web_requests", &S::UseSecureApiRequests},
    {"game.silence_seconds", &S::SilenceSeconds},
    {"development.enabled", &S::DevelopmentServer},
    {"development.address", &S::DevServerIP, AsHost},
    {"development.web_port", &S::DevWebPort},
    {"identity.address", &S::IdentityAddress, AsAddress},
    {"identity.client_id", &S::AppClientID, AsWord},
    {"database.address", &S::DatabaseAddress, AsAddress},
    {"database.region", &S::Region, AsWord},
    {"database.access_key", &S::AccessKey, AsWord},
    {"database.secret_key", &S::SecretKey, AsWord},
    {"database.tables", &S::TableNames},
    {"ranking.host", &S::RankingAddress, AsAddress},
};

void Store(std::string& field, const toml::node& value, const Key& key) {
    if (!value.is_string()) throw GameError("must be a text");
    field = key.Check(value.as_string()->get());
}

void Store(std::uint16_t& field, const toml::node& value, const Key&) {
    // value_exact accepts integers alone, so a text or a fraction becomes 0 and fails the range
    // check. The 64-bit type matters too: cut to 16 bits, 70000 would pass as 4464.
    const std::int64_t port = value.value_exact<std::int64_t>().value_or(0);
    if (port < 1 || port > 65535) throw GameError("must be a port number from 1 to 65535");
    field = static_cast<std::uint16_t>(port);
}

void Store(bool& field, const toml::node& value, const Key&) {
    if (!value.is_boolean()) throw GameError("must be true or false");
    field = value.as_boolean()->get();
}

void Store(double& field, const toml::node& value, const Key&) {
    constexpr double MostSeconds = 3600;
    // Unlike value_exact, this also takes an integer, so both 30 and 30.0 work.
    const double seconds = value.value<double>().value_or(0);
    // Written as a negated range so that nan, which TOML allows, is refused: its comparisons are
    // false.
    if (!(seconds > 0 && seconds <= MostSeconds)) throw GameError("must be a number of seconds above 0, at most 3600");
    field = seconds;
}

void Store(TextMap& field, const toml::node& value, const Key&) {
    if (!value.is_table()) throw GameError("must be a table of names");
    for (const auto& [name, other] : *value.as_table()) {
        // A value that is not a text becomes an empty one, which the next line refuses.
        const std::string otherName = other.value_or(std::string());
        if (!IsMadeOf(otherName, "-._")) throw GameError("needs a table name for \"{}\"", name.str());
        // The map is not cleared first, so names from the environment are added to those from the
        // file.
        field.Set(std::string(name.str()), otherName);
    }
}

/// Gathers the settings from their sources, remembering which keys were given.
class SettingsReader {
public:
    void ReadFile(const std::filesystem::path& file) {
        // Qualified because the member function of the same name hides the free one.
        const std::string text = vh::ReadFile(file);
        try {
            ReadTable(toml::parse(text), "", file.string());
        } catch (const toml::parse_error& error) {
            // The parser's own description quotes the text, which may be a key.
            throw GameError("{}:{}: this is not valid TOML (column {}).", file.string(), error.source().begin.line,
                            error.source().begin.column);
        }
    }

    void ReadEnvironment(const S::Environment& environment) {
        for (const Key& key : Keys) {
            // "game.room_port" is looked up as VORUNHALE_GAME_ROOM_PORT.
            const std::string variable = "VORUNHALE_" + ToUpper(ReplaceAll(key.Name, ".", "_"));
            const char* text = environment(variable.c_str());
            // A variable that is set but empty counts as not given. In the file, by contrast, an
            // empty text is passed on and refused.
            if (text && *text) ReadVariable(key, text, variable);
        }
    }

    S Finish(const std::string& place) {
        // Without an explicit choice, naming a game host selects production, and naming none
        // selects the development server. This must come before the next check, which reads the
        // result.
        if (!Given.contains("development.enabled")) Result.DevelopmentServer = Result.GameHost.empty();
        if (!Result.DevelopmentServer && Result.GameHost.empty()) {
            throw GameError("{}: game.host is needed when development.enabled is false.", place);
        }
        // True when exactly one of the two is empty. Both empty is allowed.
        if (Result.AccessKey.empty() != Result.SecretKey.empty()) {
            throw GameError("{}: database.access_key and database.secret_key must be given together.", place);
        }
        return Result;
    }

private:
    void ReadTable(const toml::table& table, const std::string& prefix, const std::string& file) {
        for (const auto& [part, value] : table) {
            // The prefix carries the path of the enclosing tables: `host` inside `[game]` becomes
            // "game.host".
            const std::string name = prefix + std::string(part.str());
            const std::string place = fmt::format("{}:{}", file, value.source().begin.line);
            // Keys are tried before tables are descended into. Otherwise "database.tables", itself
            // a table, would be opened and its entries refused as unknown settings.
            if (const Key* key = FindIf(Keys, [&](const Key& k) { return k.Name == name; })) {
                Apply(*key, value, place);
            } else if (value.is_table()) {
                ReadTable(*value.as_table(), name + ".", file);
            } else {
                throw GameError("{}: {} is not a setting.", place, name);
            }
        }
    }

    /// A text that does not parse as its key's type is passed on as a text, to be refused with the usual reason.
    void ReadVariable(const Key& key, std::string_view text, const std::string& variable) {
        const auto number = Parse<std::int64_t>(text);
        // The type of the key is tested along with the text, so a client id made of digits stays a
        // text.
        if (std::holds_alternative<std::uint16_t S::*>(key.Field) && number) {
            Apply(key, toml::value(*number), variable);
        } else if (const auto real = Parse<double>(text); std::holds_alternative<double S::*>(key.Field) && real) {
            Apply(key, toml::value(*real), variable);
        } else if (std::holds_alternative<bool S::*>(key.Field) && IsIn(text, {"true", "false"})) {
            Apply(key, toml::value(text == "true"), variable);
        } else if (std::holds_alternative<TextMap S::*>(key.Field)) {
            Apply(key, ParsePairs(text), variable);
        } else {
            Apply(key, toml::value(std::string(text)), variable);
        }
    }

    static toml::table ParsePairs(std::string_view text) {
        toml::table pairs;
        for (const std::string& pair : SplitList(text)) {
            const std::vector<std::string> sides = Split(pair, '=');
            // A pair without exactly one '=' gets an empty name here, which Store then refuses. If
            // a name occurs twice, the first one stays, because insert does not overwrite.
            pairs.insert(sides[0], sides.size() == 2 ? sides[1] : "");
        }
        return pairs;
    }

    void Apply(const Key& key, const toml::node& value, const std::string& place) {
        try {
            std::visit([&](auto field) { Store(Result.*field, value, key); }, key.Field);
        } catch (const GameError& reason) {
            // The reasons thrown by Store are written to complete this sentence, as in
            // "game.room_port must be a port number from 1 to 65535."
            throw GameError("{}: {} {}.", place, key.Name, reason.what());
        }
        // Reached after a successful Store. The set can hold views because the names in Keys are
        // string literals.
        Given.insert(key.Name);
    }

    S Result;
    std::set<std::string_view> Given;
};

}  // namespace

DeploymentSettings DeploymentSettings::Load(const std::optional<std::filesystem::path>& file,
                                            const Environment& environment) {
    SettingsReader reader;
    if (file) reader.ReadFile(*file);
    reader.ReadEnvironment(environment);
    // A missing key has no line of its own, so Finish gets the file as a whole for its errors.
    return reader.Finish(file ? file->string() : "The environment");
}

}  // namespace vh
