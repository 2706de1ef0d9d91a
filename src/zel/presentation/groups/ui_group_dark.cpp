/*
 * Halves the brightness of a subtree's images, texts, shadows, particles and skeletons, and puts
 * the recorded colours back. Both looks go through `show`, which records first if `awake` has not
 * done so, because a colour recorded after darkening would be taken for the normal one.
 */
#include "zel/presentation/groups/ui_group_dark.h"

#include "zel/platform/graphics/particles/particle_system.h"
#include "zel/platform/skeleton/skeleton_graphic.h"
#include "zel/platform/ui/graphics/image.h"
#include "zel/platform/ui/graphics/shadow.h"
#include "zel/platform/ui/graphics/text.h"

namespace zel {
namespace {

Color darkened(const Color& color) {
    // The alpha is set last, so a translucent element turns opaque: (0.8, 0.4, 0.2) at any alpha
    // becomes (0.4, 0.2, 0.1) at alpha 1.
    return (color * 0.5F).withAlpha(1.0F);
}

StartColor darkened(const StartColor& startColor) {
    return darkened(startColor.color);
}

} // namespace

void UIGroupDark::InitGroupDark() {
    if (std::exchange(m_isInited, true)) {
        return;
    }
    m_imageColorMap.record(sceneObject(), darkened);
    m_textColorMap.record(sceneObject(), darkened);
    m_shadowColorMap.record(sceneObject(), darkened);
    m_particleColorMap.record(sceneObject(), darkened);
    m_skeletonColorMap.record(sceneObject(), darkened);
}

void UIGroupDark::show(GroupLook look) {
    InitGroupDark();
    m_imageColorMap.show(look);
    m_textColorMap.show(look);
    m_shadowColorMap.show(look);
    m_particleColorMap.show(look);
    m_skeletonColorMap.show(look);
}

} // namespace zel
