/*
 * Throws the errors for failed `deref` and `checkedAt` calls; the signed index lets a negative one
 * be reported as given.
 */
#include "zel/base/errors.h"

#include "zel/base/format.h"

namespace zel {

void throwNullReference() {
    throw NullReferenceError("Use of an object that is absent, destroyed or released.");
}

void throwIndexOutOfRange(long long index, std::size_t size) {
    throw OutOfRangeError(formatText("Index {0} is outside a list of {1} items.", index, size));
}

} // namespace zel
