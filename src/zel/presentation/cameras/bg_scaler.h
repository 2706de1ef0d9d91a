#pragma once

#include "zel/base/vector.h"
#include "zel/platform/scene/component.h"

namespace zel {

class RectTransform;

/// Keeps the measures by which the background image of its object can be scaled to the main canvas.
/// It changes nothing on screen itself. Ratios are height over width.
class BgScaler final : public Component {
public:
    static constexpr float kDesignRatio = 16.0F / 9.0F;

    /// In pixels, as of the last enabling; zero without a sprite.
    [[nodiscard]] Vector2 spriteSize() const { return m_spriteSize; }
    /// 0 until there is a canvas with a width.
    [[nodiscard]] float canvasRatio() const { return m_canvasRatio; }

private:
    void onEnable() override;
    void update() override { measureCanvas(); }
    void measureCanvas();

    Ref<RectTransform> m_canvasRect;
    Vector2 m_spriteSize{};
    float m_canvasRatio = 0.0F;
};

} // namespace zel
