#pragma once

#include "zel/platform/reflection/any_value.h"

namespace zel {

/// Null and emptiness tests on untyped values.
class VerifyUtil {
public:
    /// The handle of a destroyed object still counts as present.
    [[nodiscard]] static bool isNull(const AnyValue& obj) { return obj.isNull(); }
    [[nodiscard]] static bool isNotNull(const AnyValue& obj) { return !isNull(obj); }

    /// True for none, "" and an `AnyList` without items. Typed lists and maps are never empty.
    [[nodiscard]] static bool isEmpty(const AnyValue& obj);
    [[nodiscard]] static bool isNotEmpty(const AnyValue& obj) { return !isEmpty(obj); }
};

} // namespace zel
