#pragma once

#include "zel/base/errors.h"

namespace zel {

/// A key of the wrong form, a ciphertext that the cipher rejects, or data that is not authentic.
class CryptoError : public Error {
public:
    using Error::Error;
};

} // namespace zel
