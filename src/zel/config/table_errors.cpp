/*
 * Throws the errors of the tables: a bare one for a bad format, and two whose text names the key
 * at fault.
 */
#include "zel/config/table_errors.h"

namespace zel::cfg {

void throwTableFormatError() {
    throw TableFormatError();
}

void throwDuplicateKey(int key) {
    throw ArgumentError(
        formatText("An item with the same key has already been added. Key: {0}", key));
}

void throwKeyNotFound(const FormatArg& key) {
    throw KeyNotFoundError(
        formatText("The given key '{0}' was not present in the dictionary.", key));
}

} // namespace zel::cfg
