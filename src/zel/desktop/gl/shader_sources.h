#pragma once

namespace zel::desktop {

/// The GLSL of a program, without the declarations that all programs share.
///
/// Every fragment leaves with premultiplied alpha. A uniform whose name starts with an underscore
/// is the property of that name; instanced properties are attributes from location 8 on.
struct ShaderSource {
    const char* vertex;
    const char* fragment;
};

extern const char* const kVertexPrelude;
extern const char* const kFragmentPrelude;

extern const ShaderSource kPlainSource;
extern const ShaderSource kGreySource;
extern const ShaderSource kSkeletonSource;
extern const ShaderSource kActorSource;
extern const ShaderSource kDigitsSource;
/// Keeps the fragments at which the texture's alpha reaches the cut-off.
extern const ShaderSource kMaskSource;

} // namespace zel::desktop
