#pragma once

#include "zel/product/product_settings.h"

namespace zel::test {

/// Every setting, with made-up values. The addresses lead nowhere, and the public key has the
/// right layout but no private half.
[[nodiscard]] ProductSettings productSettings();

/// Makes those the running engine's.
inline void installProductSettings() {
    ProductSettings::current() = productSettings();
}

} // namespace zel::test
