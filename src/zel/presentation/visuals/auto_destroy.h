#pragma once

#include "zel/platform/scene/component.h"

namespace zel {

class SavedFields;

/// Destroys its object just over a second of engine time after it was last enabled.
class AutoDestroy final : public Component {
public:
    void savedFields(SavedFields& fields);

    float destoryTime = 1.0F; ///< Seconds. Every enabling sets it back to 1.
    float activeTime = 0.0F;  ///< Seconds since it was enabled.

protected:
    void onEnable() override;

private:
    void update() override;
};

} // namespace zel
