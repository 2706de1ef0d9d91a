#pragma once

#include "zel/platform/templates/saved_fields.h"

#include <variant>

namespace zel {

/// The saved fields of one component, checked and converted, in the order in which its class lists
/// them. Setting them again needs no lookup by name.
class FieldValues {
public:
    /// A reference to one of the objects, transforms and components that are made together.
    struct Part {
        std::size_t index = 0;
    };

    using Value = std::variant<bool, std::int64_t, double, std::string, Color,
                               std::shared_ptr<Asset>, Part, Ref<Tracked>>;

    void append(Value value) { m_values.push_back(std::move(value)); }

    /// Sets the fields of an object of the class that the values were taken for.
    void apply(const FieldListing& listFields, std::span<const Ref<Tracked>> parts) const;

private:
    std::vector<Value> m_values;
};

} // namespace zel
