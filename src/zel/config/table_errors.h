#pragma once

#include "zel/base/errors.h"
#include "zel/base/format.h"

namespace zel::cfg {

/// A table file does not match its schema. It carries no message.
class TableFormatError : public FormatError {
public:
    TableFormatError() : FormatError("") {}
};

// Out of line, so that the checks which call them stay small enough to inline.
[[noreturn]] void throwTableFormatError();
/// An `ArgumentError`.
[[noreturn]] void throwDuplicateKey(int key);
/// A `KeyNotFoundError`.
[[noreturn]] void throwKeyNotFound(const FormatArg& key);

inline void requireFormat(bool isWellFormed) {
    if (!isWellFormed) [[unlikely]] {
        throwTableFormatError();
    }
}

} // namespace zel::cfg
