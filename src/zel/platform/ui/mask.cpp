/*
 * Hands the mask's one setting to the saved fields.
 */
#include "zel/platform/ui/mask.h"

#include "zel/platform/templates/saved_fields.h"

namespace zel {

void Mask::savedFields(SavedFields& fields) {
    fields("showMaskGraphic", showMaskGraphic);
}

} // namespace zel
