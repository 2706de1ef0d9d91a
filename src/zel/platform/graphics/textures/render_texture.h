#pragma once

#include "zel/platform/graphics/textures/texture.h"

namespace zel {

/// A picture that a camera draws into. Its pixels exist in the back end alone: RGBA8, one sample,
/// no mip maps, and with premultiplied alpha, since they are the result of blending.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 0)
        : Texture(Kind::RenderTarget, width, height), m_depthBits(depthBits) {}

    [[nodiscard]] int depthBits() const { return m_depthBits; }

    /// Gives the back end's memory back now; drawing into the texture takes it again.
    void release() { backendState().reset(); }

private:
    int m_depthBits;
};

} // namespace zel
