/*
 * Holds the fixed table of shaders, found by name, and the global property values. A shader's
 * defaults double as its list of declared properties, because new materials copy them. The helpers
 * build these blocks in layers: `tinted` extends `textured`, and `addHitFlash` adds to a shader
 * already begun.
 */
#include "zel/platform/graphics/materials/shader.h"

#include "zel/platform/engine/engine_local.h"

namespace zel {
namespace {

EngineLocal<PropertyBlock> globalValues;

PropertyBlock textured() {
    PropertyBlock defaults;
    // Setting null still makes a slot, so `hasProperty` is true for the texture before one is
    // assigned.
    defaults.setTexture(PropertyId::mainTex(), nullptr);
    // Scale 1 and offset 0 leave texture coordinates unchanged.
    defaults.setVector(PropertyId::mainTexST(), {1.0F, 1.0F, 0.0F, 0.0F});
    return defaults;
}

PropertyBlock tinted(std::string_view colorName) {
    PropertyBlock defaults = textured();
    // White changes nothing when colours are multiplied.
    defaults.setColor(PropertyId(colorName), Color::white());
    return defaults;
}

void addHitFlash(Shader& shader) {
    for (const char* name : {"_HitEffectColor", "_HitEffectGlow", "_HitEffectBlend"}) {
        shader.defaults.setFloat(PropertyId(name), 0.0F);
        // The order of these calls is the order of the instance data, so names must not be
        // rearranged lightly.
        shader.instanced.emplace_back(name);
    }
}

Shader skeletonShader() {
    // The empty last member is the instanced list, which `addHitFlash` fills.
    Shader shader{Shader::kSkeleton, Shader::Program::Skeleton, false, tinted("_Color"), {}};
    addHitFlash(shader);
    return shader;
}

Shader actorShader() {
    Shader shader{.name = Shader::kActor, .program = Shader::Program::Actor};
    shader.defaults.setTexture(PropertyId("_Textures"), nullptr);
    for (const char* name : {"_Pivot", "_NewUV", "_TextureIndex", "_InstanceColor"}) {
        shader.defaults.setFloat(PropertyId(name), 0.0F);
        shader.instanced.emplace_back(name);
    }
    // Replaces the zero from the loop, which would draw the instance black and transparent.
    shader.defaults.setColor(PropertyId("_InstanceColor"), Color::white());
    // The flash properties follow the four above, at places 4 to 6 of the instance data.
    addHitFlash(shader);
    return shader;
}

Shader digitsShader() {
    Shader shader{Shader::kDigits, Shader::Program::Digits, false, textured(), {}};
    for (const char* name :
         {"_InstancePositions", "_InstanceColorGlyph", "_InstanceTimeMode", "_InstanceMoveCtrl"}) {
        // These get no default, so a new digits material does not hold them.
        shader.instanced.emplace_back(name);
    }
    return shader;
}

} // namespace

const Shader* Shader::find(std::string_view name) {
    // Built at the first call and never changed, which keeps the returned pointers valid.
    static const std::vector<Shader> shaders{
        {.name = kSprite, .defaults = tinted("_Color")},
        {.name = kUnlitTransparent, .defaults = textured()},
        {.name = kUi, .defaults = tinted("_Color")},
        {.name = kUiGrey, .program = Program::Grey, .defaults = tinted("_Color")},
        {.name = kParticleBlended, .defaults = tinted("_TintColor")},
        {.name = kParticleAdditive, .isAdditive = true, .defaults = tinted("_TintColor")},
        skeletonShader(),
        actorShader(),
        digitsShader(),
    };
    for (const Shader& shader : shaders) {
        if (shader.name == name) {
            return &shader;
        }
    }
    return nullptr;
}

PropertyBlock& Shader::globals() {
    return *globalValues;
}

} // namespace zel
