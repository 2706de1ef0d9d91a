#pragma once

#include "zel/platform/scene/component.h"

namespace zel {

class SavedFields;

/// A component that has a place in the order of drawing.
///
/// Later covers earlier. The order is by rising sorting layer, then rising sorting order, then from
/// far to near along the camera's view, and last by the time of enabling.
class Sorted : public Component {
public:
    void savedFields(SavedFields& fields);

    /// Larger for what was enabled later.
    [[nodiscard]] std::uint64_t enableSerial() const { return m_enableSerial; }

    int sortingLayerID = 0;
    int sortingOrder = 0;

protected:
    void onEnable() override;

private:
    std::uint64_t m_enableSerial = 0;
};

} // namespace zel
