#pragma once

#include "zel/base/color.h"
#include "zel/base/enum.h"
#include "zel/base/ref.h"

#include <vector>

/// The renderers of an effect that can fade, each with the look that it had when it was found.

namespace zel {

class Image;
class ParticleSystem;
class Renderer;
class SpriteRenderer;

/// Which colour property of a particle material is faded.
ZEL_ENUM(MaterialColorType, Color, TintColor, MainColor);

struct FadeInOutSpriteRenderer {
    Ref<SpriteRenderer> spriteRenderer{};
    float originalAlpha = 1.0F;
};

struct FadeInOutImage {
    Ref<Image> image{};
    float originalAlpha = 1.0F;
};

struct FadeInOutParticleSystem {
    Ref<ParticleSystem> particleSystem{};
    Color originalColor = Color::white();
    MaterialColorType materialColorType = MaterialColorType::Color;
    Ref<Renderer> render{};
};

struct FadeInOutGroup {
    std::vector<FadeInOutSpriteRenderer> spriteRenderers{};
    std::vector<FadeInOutImage> images{};
    std::vector<FadeInOutParticleSystem> particleSystems{};
};

} // namespace zel
