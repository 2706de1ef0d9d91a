/*
 * Greys a subtree in two ways: images by swapping their material, texts and shadows by colours
 * worked out when they are recorded. Recording has to come before the first grey look, so
 * `SetGroupGrey` makes sure of it.
 */
#include "zel/presentation/groups/ui_group_grey.h"

#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/ui/graphics/image.h"
#include "zel/platform/ui/graphics/shadow.h"
#include "zel/platform/ui/graphics/text.h"

namespace zel {
namespace {

Color greyed(const Color& color) {
    // The weights add up to 1, so white stays white, while pure red (1, 0, 0) becomes a grey of
    // 0.299.
    const float luma = 0.299F * color.r + 0.587F * color.g + 0.114F * color.b;
    return {luma, luma, luma, 1.0F};
}

} // namespace

void UIGroupGrey::SetGroupGrey() {
    InitGroupGrey();
    show(GroupLook::Changed);
}

void UIGroupGrey::InitGroupGrey() {
    if (!std::exchange(m_isInited, true)) {
        m_textColorMap.record(sceneObject(), greyed);
        m_shadowColorMap.record(sceneObject(), greyed);
    }
}

void UIGroupGrey::show(GroupLook look) {
    sceneObject().forEachComponentInChildren<Image>([look](Image& image) {
        image.material(look == GroupLook::Changed ? Material::create(Shader::kUiGrey) : nullptr);
    });
    m_textColorMap.showBelow(sceneObject(), look);
    m_shadowColorMap.showBelow(sceneObject(), look);
}

} // namespace zel
