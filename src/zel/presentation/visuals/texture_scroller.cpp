#include "zel/presentation/visuals/texture_scroller.h"

#include "zel/platform/engine/time.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {
namespace {

const PropertyId kTintColorId("_TintColor");

float wrapOnce(float offset) {
    if (offset > 1.0F) {
        return offset - 1.0F;
    }
    return offset < -1.0F ? offset + 1.0F : offset;
}

} // namespace

void TextureScroller::savedFields(SavedFields& fields) {
    fields("pauseTimer", pauseTimer);
    fields("uvDefaultTiling", uvDefaultTiling);
    fields("uvDefaultOffset", uvDefaultOffset);
    fields("uvOffsetSpeed", uvOffsetSpeed);
    fields("matDefaultColor", matDefaultColor);
}

void TextureScroller::awake() {
    if (!findSurface()) {
        enabled(false);
    } else if (const std::shared_ptr<Material> material = surfaceMaterial()) {
        material->setColor(kTintColorId, matDefaultColor);
    }
}

void TextureScroller::start() {
    m_material = surfaceMaterial();
    m_offset = uvDefaultOffset;
    if (m_material) {
        m_material->mainTextureOffset(m_offset);
        m_material->mainTextureScale(uvDefaultTiling);
    }
}

void TextureScroller::update() {
    if (!m_material || uvOffsetSpeed == Vector2(0.0F)) {
        return;
    }
    const float delta = pauseTimer ? Time::deltaTime() : Time::unscaledDeltaTime();
    const Vector2 moved = m_offset + uvOffsetSpeed * delta;
    m_offset = {wrapOnce(moved.x), wrapOnce(moved.y)};
    m_material->mainTextureOffset(m_offset);
}

} // namespace zel
