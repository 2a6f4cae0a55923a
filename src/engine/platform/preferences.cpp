/*
 * Holds the player's choices in memory as a map of whole numbers and texts, and writes the whole
 * map out as JSON after a change. Open replaces the map with what the file holds; Put and Delete
 * alter it and call Save, which does nothing while no file name is set. The getters look only at
 * the map.
 */
#include "engine/platform/preferences.h"

#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/run_local.h"
#include "engine/platform/preference_file.h"

namespace vh {
namespace {

using Value = std::variant<std::int32_t, std::string>;
using ValueMap = std::map<std::string, Value, std::less<>>;

struct Store {
    std::filesystem::path File;
    ValueMap Values;
};
RunLocal<Store> Stored;

ValueMap ReadValues(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value. That is no object
    // either, so it ends in the same error as a valid array would.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) throw GameError("it is not a JSON object");
    ValueMap values;
    for (const auto& item : document.items()) {
        const nlohmann::json& value = item.value();
        if (value.is_string()) {
            values[item.key()] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            values[item.key()] = Truncate<std::int32_t>(value.get<double>());
        } else {
            // One unsuitable entry rejects the whole text. The map built so far is local, so none
            // of it reaches the store.
            throw GameError("\"{}\" is neither a whole number nor a text", item.key());
        }
    }
    return values;
}

void Save() {
    if (Stored->File.empty()) return;
    nlohmann::json document = nlohmann::json::object();
    for (const auto& entry : Stored->Values) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    // A full disk loses the choice at the next start, but must not undo it now.
    Guard("preferences", [&] {
        // Bytes that are not valid UTF-8 are written as the replacement character; the default
        // handler would throw and nothing would be saved.
        PreferenceFile::Write(Stored->File,
                              document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    });
}

template <class T>
const T* Find(std::string_view key) {
    const auto found = Stored->Values.find(key);
    // An entry of the other type gives null here, just like an absent one.
    return found == Stored->Values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Put(std::string_view key, T value) {
    // Setting the value already held writes nothing. An entry of the other type is not found, so
    // it is replaced and saved.
    if (const T* old = Find<T>(key); old && *old == value) return;
    Stored->Values[std::string(key)] = std::move(value);
    Save();
}

}  // namespace

void Preferences::Open(const std::filesystem::path& file) {
    *Stored = {file, {}};
    // The file name is already set and the map empty, so after a failed read the next change saves
    // a fresh file.
    try {
        if (const std::optional<std::string> text = PreferenceFile::Read(file)) Stored->Values = ReadValues(*text);
    } catch (const GameError& error) {
        Log::Warning("The preferences were set aside as {}: {}.", PreferenceFile::SetAside(file), error.what());
    }
}

// True for either type, so Int or Text may still give the fallback for a key that is present.
bool Preferences::Has(std::string_view key) { return Stored->Values.contains(key); }

std::int32_t Preferences::Int(std::string_view key, std::int32_t fallback) {
    const auto* value = Find<std::int32_t>(key);
    return value ? *value : fallback;
}

std::string Preferences::Text(std::string_view key, std::string_view fallback) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, std::int32_t value) { Put(key, value); }

void Preferences::Set(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void Preferences::Delete(std::string_view key) {
    if (Stored->Values.erase(std::string(key)) > 0) Save();
}

}  // namespace vh
