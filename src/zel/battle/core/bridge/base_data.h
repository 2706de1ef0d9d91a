#pragma once

#include "zel/base/type_key.h"

namespace zel {

/// The base of the logic module's long-lived data objects.
class BaseData {
public:
    virtual ~BaseData() = default;

    [[nodiscard]] bool isDataValid() const { return m_isDataValid; }

    /// The name of the object's concrete class.
    [[nodiscard]] std::string_view name() const { return typeName(typeid(*this)); }

    virtual void Clear() {}

protected:
    void isDataValid(bool isValid) { m_isDataValid = isValid; }

private:
    bool m_isDataValid = false;
};

} // namespace zel
