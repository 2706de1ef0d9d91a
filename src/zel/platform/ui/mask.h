#pragma once

#include "zel/platform/scene/component.h"

namespace zel {

class SavedFields;

/// Confines what lies below its object, for the eye and for the pointer, to the object's rectangle.
/// With a graphic on the object, the eye is confined to that graphic's visible pixels as well; of
/// nested masks, only the innermost graphic does that.
class Mask final : public Component {
public:
    void savedFields(SavedFields& fields);

    bool showMaskGraphic = true;
};

} // namespace zel
