#pragma once

#include "zel/platform/reflection/any_value.h"

namespace zel {

/// Implemented by an object whose public members may be read by name.
/// Both lists hold the present values, in the order of their declaration.
class IMemberLookup {
public:
    virtual ~IMemberLookup() = default;

    [[nodiscard]] virtual AnyDictionary publicProperties() const { return {}; }
    [[nodiscard]] virtual AnyDictionary publicFields() const { return {}; }
};

} // namespace zel
