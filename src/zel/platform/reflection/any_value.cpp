/*
 * Holds the parts of `AnyValue` that do not depend on the held type.
 */
#include "zel/platform/reflection/any_value.h"

#include "zel/base/type_key.h"

namespace zel {

std::string AnyValue::ToString() const {
    // `m_toText` is null until a value is stored, so none must be caught first.
    return isNull() ? std::string() : m_toText(*this);
}

std::string AnyValue::heldTypeName() const {
    return std::string(typeName(m_value.type()));
}

void AnyValue::refuseCastTo(const std::type_info& type) const {
    if (isNull()) {
        throwNullReference();
    }
    throw InvalidCastError(
        formatText("A value of type {0} cannot be read as {1}.", heldTypeName(), typeName(type)));
}

} // namespace zel
