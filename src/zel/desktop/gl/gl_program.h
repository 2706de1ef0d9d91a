#pragma once

#include "zel/desktop/gl/gl_object.h"
#include "zel/platform/graphics/drawing/draw_list.h"

#include <vector>

namespace zel::desktop {

struct ShaderSource;

/// A linked program, and the places of its uniforms. Its one sampler reads texture unit 0.
class GlProgram {
public:
    /// Throws `DeviceError`, with the driver's log, when the source is refused.
    explicit GlProgram(const ShaderSource& source);

    /// Directs the following draws through it.
    void use(const View& view, const DrawState& state) const;
    void use(const View& view, const MaskShape& shape) const;

private:
    /// A uniform that takes its value from the property of the same name.
    struct Property {
        PropertyId id;
        GLint location = -1;
        GLenum type = GL_FLOAT;
        GLint arraySize = 1;

        void set(const DrawState& state) const;
    };

    void link(const ShaderSource& source) const;
    void findProperties();
    void use(const View& view) const;

    GlObject m_program = GlObject::program();
    GLint m_worldToClip = -1;
    GLint m_tint = -1;
    GLint m_textureScaleOffset = -1;
    GLint m_coverage = -1;
    GLint m_alphaCutoff = -1;
    std::vector<Property> m_properties;
};

} // namespace zel::desktop
