#pragma once

#include "zel/platform/graphics/materials/property_block.h"

#include <string_view>

namespace zel {

/// A way of drawing, known by name. This is its contract; the code belongs to the back end.
///
/// Every shader is unlit, blends and ignores depth. Its colour is the texture's, times that of the
/// vertex and of the instance, times whichever of "_Color", "_TintColor" and "_MainColor" are set.
struct Shader {
    static constexpr std::string_view kSprite = "Sprites/Default";
    static constexpr std::string_view kUnlitTransparent = "Unlit/Transparent";
    static constexpr std::string_view kUi = "UI/Default";
    static constexpr std::string_view kUiGrey = "Frame/UI/Grey";
    static constexpr std::string_view kParticleBlended = "Particles/Blended";
    static constexpr std::string_view kParticleAdditive = "Particles/Additive";
    /// The plain colour with a hit flash.
    static constexpr std::string_view kSkeleton = "Zel/Skeleton";
    /// A quad out of the texture-array atlas, with a hit flash.
    static constexpr std::string_view kActor = "Zel/Actor";
    static constexpr std::string_view kDigits = "Zel/Digits";

    /// Shaders of one program differ only in their name, blending and defaults.
    enum class Program { Plain, Grey, Skeleton, Actor, Digits };

    /// Null when there is none of that name. Shaders last as long as the process.
    [[nodiscard]] static const Shader* find(std::string_view name);

    /// The values that "_SmoothTime" and its like have for every shader.
    [[nodiscard]] static PropertyBlock& globals();

    std::string_view name;
    Program program = Program::Plain;
    bool isAdditive = false;
    /// What a new material starts with.
    PropertyBlock defaults;
    /// The properties that travel with each instance, in the order in which a `DrawCall` holds
    /// them.
    std::vector<PropertyId> instanced;
};

} // namespace zel
