#pragma once

#include "zel/presentation/groups/recorded_colors.h"

namespace zel {

/// Darkens the interface on and below its object, and restores it. A dark colour is half as bright
/// and opaque. Colours are recorded once, so elements that are inactive then or added later stay
/// as they are.
class UIGroupDark final : public Component {
public:
    void SetGroupDark() { show(GroupLook::Changed); }
    void SetGroupNormal() { show(GroupLook::Normal); }

    /// Records the colours, unless that has been done.
    void InitGroupDark();

private:
    void awake() override { InitGroupDark(); }
    void show(GroupLook look);

    RecordedColors<Image> m_imageColorMap;
    RecordedColors<Text> m_textColorMap;
    RecordedColors<Shadow> m_shadowColorMap; ///< Outlines included.
    RecordedColors<ParticleSystem, StartColor> m_particleColorMap;
    RecordedColors<SkeletonGraphic> m_skeletonColorMap;
    bool m_isInited = false;
};

} // namespace zel
