#pragma once

#include "zel/base/errors.h"
#include "zel/base/type_key.h"
#include "zel/config/fwd.h"

namespace zel {

/// How the battle reaches the tables. The logic module implements it over a resolved table set.
class IConfigManager {
public:
    virtual ~IConfigManager() = default;

    /// Throws `NullReferenceError` when the module has no such table.
    template <class T>
    [[nodiscard]] const T& GetTable() {
        return static_cast<const T&>(deref(findTable(TypeKey::of<T>())));
    }

protected:
    /// The table of exactly that type, or null: `&tables.Get(type)` for a `cfg::AotTables`.
    [[nodiscard]] virtual const cfg::ConfigTable* findTable(TypeKey type) = 0;
};

} // namespace zel
