#pragma once

#include "zel/platform/reflection/any_value.h"

#include <concepts>
#include <span>

namespace zel {

class IMemberLookup;

/// A bag of untyped values under text keys, in the order in which they were added.
///
/// A missing key reads as a default and is never an error. A present value is read without any
/// conversion, with the errors of `AnyValue::as`: a stored `int` is no `float`.
class Table {
public:
    Table() = default;
    explicit Table(AnyDictionary data) : m_datas(std::move(data)) {}

    /// One entry for each public property.
    explicit Table(const IMemberLookup& data);

    /// One entry for each pair, under the text form of its key.
    explicit Table(std::span<const std::pair<AnyValue, AnyValue>> data);

    [[nodiscard]] AnyValue Item(std::string_view index) const { return Get(index); }
    void Item(std::string_view index, AnyValue value) { Add(index, std::move(value)); }

    /// Replaces the value of a key that is there already.
    void Add(std::string_view key, AnyValue value);
    void Remove(std::string_view key);
    [[nodiscard]] bool ContainsKey(std::string_view key) const;

    [[nodiscard]] AnyValue Get(std::string_view key) const;
    [[nodiscard]] int GetInt(std::string_view key) const;
    [[nodiscard]] float GetFloat(std::string_view key) const;
    [[nodiscard]] double GetDouble(std::string_view key) const;
    [[nodiscard]] std::int64_t GetLong(std::string_view key) const;
    [[nodiscard]] bool GetBool(std::string_view key) const;

    /// "" for a missing key, and none for a key that holds none.
    [[nodiscard]] std::optional<std::string> GetString(std::string_view key) const;

    // For a missing key these three give a new, empty object that is not kept in the bag.
    [[nodiscard]] std::shared_ptr<Table> GetTable(std::string_view key) const;
    [[nodiscard]] std::shared_ptr<AnyDictionary> GetDictionary(std::string_view key) const;

    template <class M = AnyValue>
    [[nodiscard]] std::shared_ptr<std::vector<M>> GetList(std::string_view key) const {
        return sharedOrNew<std::vector<M>>(key);
    }

    template <class M>
    [[nodiscard]] M Get(std::string_view key) const {
        return valueOr(key, M());
    }

    /// A `bool` with a default takes the three-argument form, since two arguments mean removal.
    template <class M>
        requires(!std::same_as<M, bool>)
    [[nodiscard]] M Get(std::string_view key, M defaultValue) const {
        return valueOr(key, std::move(defaultValue));
    }

    template <class M>
    M Get(std::string_view key, std::same_as<bool> auto isRemove) {
        return Get<M>(key, M(), isRemove);
    }

    /// Only a successful read removes the entry.
    template <class M>
    M Get(std::string_view key, M defaultValue, bool isRemove) {
        M value = valueOr(key, std::move(defaultValue));
        if (isRemove) {
            Remove(key);
        }
        return value;
    }

    [[nodiscard]] auto GetEnumerator() const { return m_datas.begin(); }
    [[nodiscard]] auto begin() const { return GetEnumerator(); }
    [[nodiscard]] auto end() const { return m_datas.end(); }

    /// The bag's own entries, not a copy.
    [[nodiscard]] AnyDictionary& ToDictionary() { return m_datas; }

private:
    template <class M>
    [[nodiscard]] M valueOr(std::string_view key, M fallback) const {
        const AnyValue* const value = m_datas.find(key);
        return value != nullptr ? value->as<M>() : std::move(fallback);
    }

    template <class Object>
    [[nodiscard]] std::shared_ptr<Object> sharedOrNew(std::string_view key) const {
        const AnyValue* const value = m_datas.find(key);
        return value != nullptr ? value->as<std::shared_ptr<Object>>() : std::make_shared<Object>();
    }

    AnyDictionary m_datas;
};

} // namespace zel
