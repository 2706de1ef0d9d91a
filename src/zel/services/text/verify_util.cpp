/*
 * Tests an untyped value for emptiness by trying a text, a list and a shared list in turn; other
 * kinds are empty only when null.
 */
#include "zel/services/text/verify_util.h"

namespace zel {

bool VerifyUtil::isEmpty(const AnyValue& obj) {
    if (const auto* const text = obj.find<std::string>()) {
        return text->empty();
    }
    if (const auto* const list = obj.find<AnyList>()) {
        return list->empty();
    }
    if (const auto* const shared = obj.find<std::shared_ptr<AnyList>>()) {
        return (*shared)->empty();
    }
    return obj.isNull();
}

} // namespace zel
