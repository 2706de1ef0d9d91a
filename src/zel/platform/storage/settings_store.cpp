/*
 * Keeps the settings in one in-memory map, which the static `SettingsStore` functions reach
 * through `settings`. The map is filled from the file when `Settings` is constructed, and reads
 * are then answered from memory. A change updates the map first and then writes the whole file
 * again, so a failed write loses nothing in memory.
 */
#include "zel/platform/storage/settings_store.h"

#include "zel/base/format.h"
#include "zel/base/json.h"
#include "zel/base/ordered_map.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/storage/files.h"
#include "zel/platform/storage/paths.h"

#include <cmath>

namespace zel {
namespace {

using Value = std::variant<int, float, std::string>;

/// The names of the kinds in the file, in the order of `Value`.
constexpr std::array<std::string_view, 3> kKindNames{"int", "float", "string"};

// An entry is an object whose member name tells the kind, such as {"int": 5}. A bare JSON number
// would not tell the float 2 from the integer 2.
Value valueFrom(const Json& entry) {
    if (const Json* const integer = entry.find(kKindNames[0])) {
        return integer->asInt();
    }
    if (const Json* const real = entry.find(kKindNames[1])) {
        return real->asFloat();
    }
    return entry.at(kKindNames[2]).asString();
}

Json entryFor(const Value& value) {
    Json entry;
    // The variant's index picks the name, so `kKindNames` and `Value` must change together: a
    // float has index 1 and is written under "float".
    std::visit([&](const auto& content) { entry.set(kKindNames[value.index()], content); }, value);
    return entry;
}

class Settings {
public:
    Settings() {
        const std::string& folder = Host::current().persistentDataPath;
        if (!folder.empty()) {
            m_path = paths::join(folder, "settings.json");
            load();
        }
    }

    [[nodiscard]] bool contains(std::string_view key) const { return m_values.contains(key); }

    template <class Kind>
    [[nodiscard]] Kind get(std::string_view key, Kind fallback) const {
        // `std::get_if` gives null both for a null pointer and for another kind, so a missing key
        // and a mismatched one end in the same fallback.
        const Kind* const value = std::get_if<Kind>(m_values.find(key));
        return value != nullptr ? *value : fallback;
    }

    void set(std::string_view key, Value value) {
        const Value* const present = m_values.find(key);
        // An equal value costs no write, unless an earlier save failed: then even setting the same
        // value tries again. The integer 1 and the float 1 differ here, as their kinds do.
        if (present == nullptr || *present != value || m_isUnsaved) {
            m_values.set(key, std::move(value));
            save();
        }
    }

    void erase(std::string_view key) {
        if (m_values.erase(key)) {
            save();
        }
    }

private:
    void load() {
        try {
            if (files::exists(m_path)) {
                const Json content = Json::parse(files::readText(m_path));
                for (const auto& [key, entry] : content.asObject()) {
                    m_values.set(key, valueFrom(entry));
                }
            }
        } catch (const Error& error) {
            // Entries read before the error are dropped too, so the settings are never half
            // loaded. The file itself stays as it is until the next save.
            m_values.clear();
            EngineLog::error(
                formatText("The settings in \"{0}\" are ignored: {1}", m_path, error.what()));
        }
    }

    void save() {
        // Without a folder the settings live in memory only.
        if (m_path.empty()) {
            return;
        }
        Json::Object content;
        for (const auto& [key, value] : m_values) {
            content.push_back({key, entryFor(value)});
        }
        // Set before the write and cleared only after it, so the mark stays when `writeAtomically`
        // throws.
        m_isUnsaved = true;
        runGuarded([&] {
            files::writeAtomically(m_path, asBytes(Json(std::move(content)).dump(2)));
            m_isUnsaved = false;
        });
    }

    std::string m_path; ///< Empty when the host has no folder to write to.
    OrderedMap<std::string, Value> m_values;
    bool m_isUnsaved = false;
};

EngineLocal<Settings> settings;

} // namespace

bool SettingsStore::hasKey(std::string_view key) {
    return settings->contains(key);
}

int SettingsStore::getInt(std::string_view key, int fallback) {
    return settings->get(key, fallback);
}

float SettingsStore::getFloat(std::string_view key, float fallback) {
    return settings->get(key, fallback);
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) {
    // The fallback's type chooses the kind to look for, so it must become a `std::string`, the
    // type that `Value` holds.
    return settings->get(key, std::string(fallback));
}

void SettingsStore::setInt(std::string_view key, int value) {
    settings->set(key, value);
}

void SettingsStore::setFloat(std::string_view key, float value) {
    // JSON has no form for infinity or NaN, so such a value could not be stored as a number.
    if (!std::isfinite(value)) {
        throw ArgumentError(formatText("The setting \"{0}\" must be a finite number.", key));
    }
    settings->set(key, value);
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    settings->set(key, std::string(value));
}

void SettingsStore::deleteKey(std::string_view key) {
    settings->erase(key);
}

} // namespace zel
