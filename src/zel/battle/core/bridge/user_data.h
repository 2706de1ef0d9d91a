#pragma once

#include "zel/base/errors.h"

#include <any>
#include <utility>

namespace zel {

/// The base of the battle's records: a place for the logic module to attach a value of its own.
/// The core never touches the value, so it survives the record's trips through the pool.
class AUserData {
public:
    void SetUserData(std::any data) { m_userData = std::move(data); }

    /// `T()` while nothing is attached. Throws `InvalidCastError` for a value of another type.
    template <class T>
    [[nodiscard]] T GetUserData() const {
        if (!m_userData.has_value()) {
            return T();
        }
        const T* const value = std::any_cast<T>(&m_userData);
        if (value == nullptr) {
            throw InvalidCastError("The record's user data has another type.");
        }
        return *value;
    }

protected:
    AUserData() = default;
    ~AUserData() = default;

private:
    std::any m_userData;
};

} // namespace zel
