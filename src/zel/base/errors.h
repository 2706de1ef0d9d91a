#pragma once

#include <stdexcept>
#include <string>

/// The kinds of error that the library throws. They stand for set-up and programming faults and
/// for malformed input; problems in play are logged instead, and play goes on.

namespace zel {

/// The general error, and the base of every other kind.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Something absent, destroyed or released was used.
class NullReferenceError : public Error {
public:
    using Error::Error;
};

class ArgumentError : public Error {
public:
    using Error::Error;
};

class ArgumentNullError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

/// An index, a count or another argument lies outside its range.
class OutOfRangeError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

class KeyNotFoundError : public Error {
public:
    using Error::Error;
};

/// The object is in no state to do what was asked.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

class InvalidCastError : public Error {
public:
    using Error::Error;
};

class NotSupportedError : public Error {
public:
    using Error::Error;
};

/// A text or a run of bytes does not have the form that its reader expects.
class FormatError : public Error {
public:
    using Error::Error;
};

/// A number does not fit its type.
class OverflowError : public Error {
public:
    using Error::Error;
};

class IoError : public Error {
public:
    using Error::Error;
};

// Out of line, so that the checks which call them stay small enough to inline.
[[noreturn]] void throwNullReference();
[[noreturn]] void throwIndexOutOfRange(long long index, std::size_t size);

/// `*pointer` for a raw or smart pointer that may be null.
template <class Pointer>
[[nodiscard]] auto& deref(const Pointer& pointer) {
    if (!pointer) [[unlikely]] {
        throwNullReference();
    }
    return *pointer;
}

/// `items[index]` for an index that comes from a file or from the logic module.
template <class Items>
[[nodiscard]] decltype(auto) checkedAt(Items&& items, long long index) {
    if (index < 0 || static_cast<std::size_t>(index) >= std::size(items)) [[unlikely]] {
        throwIndexOutOfRange(index, std::size(items));
    }
    return items[static_cast<std::size_t>(index)];
}

} // namespace zel
