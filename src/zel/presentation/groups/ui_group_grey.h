#pragma once

#include "zel/presentation/groups/recorded_colors.h"

namespace zel {

/// Shows the active interface on and below its object in grey, and restores it.
///
/// Images get a grey material, and lose whichever they have at the reset. Texts and their effects
/// get an opaque grey; their colours are recorded once, so later ones stay as they are.
class UIGroupGrey final : public Component {
public:
    void SetGroupGrey();
    void SetGroupNormal() { show(GroupLook::Normal); }

    /// Records the colours, unless that has been done.
    void InitGroupGrey();

private:
    void awake() override { InitGroupGrey(); }
    void show(GroupLook look);

    RecordedColors<Text> m_textColorMap;
    RecordedColors<Shadow> m_shadowColorMap; ///< Outlines included.
    bool m_isInited = false;
};

} // namespace zel
