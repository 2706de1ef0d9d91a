/*
 * Builds a shader program and sets its uniforms from a view, a draw state or a mask shape. The
 * constructor compiles and links, looks up the fixed uniforms by name, and lists those whose names
 * begin with an underscore as properties. Both public forms of use first run the private one,
 * which makes the program current, because uniforms are written to the current program. A fixed
 * uniform that the program lacks has location -1, and the driver ignores writes to it.
 */
#include "zel/desktop/gl/gl_program.h"

#include "zel/base/numbers.h"
#include "zel/desktop/device_error.h"
#include "zel/desktop/gl/shader_sources.h"
#include "zel/platform/graphics/materials/material.h"

#include <algorithm>
#include <array>

namespace zel::desktop {
namespace {

constexpr Vector4 kWholeTexture{1.0F, 1.0F, 0.0F, 0.0F};

[[noreturn]] void throwRefusal(GLuint name, decltype(&glGetShaderInfoLog) readLog) {
    std::array<char, 2048> log{};
    // The log is cut to 2047 characters. The array starts zeroed, so it is a valid string even if
    // nothing is written.
    readLog(name, countOf(log), nullptr, log.data());
    throw DeviceError(std::string("The graphics driver refused a shader: ") + log.data());
}

void attachStage(GLuint program, GLenum stage, const std::array<const char*, 2>& texts) {
    const GlObject shader = GlObject::shader(stage);
    // The two texts are joined in order, the prelude first. Without lengths, each must end in a
    // null character.
    glShaderSource(shader.name(), countOf(texts), texts.data(), nullptr);
    glCompileShader(shader.name());
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader.name(), GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled == GL_FALSE) {
        throwRefusal(shader.name(), glGetShaderInfoLog);
    }
    // The program keeps the attached shader alive after the local object has deleted its name.
    glAttachShader(program, shader.name());
}

void setVector(GLint location, Vector4 value) {
    glUniform4f(location, value.x, value.y, value.z, value.w);
}

} // namespace

GlProgram::GlProgram(const ShaderSource& source) {
    link(source);
    m_worldToClip = glGetUniformLocation(m_program.name(), "worldToClip");
    m_tint = glGetUniformLocation(m_program.name(), "tint");
    m_textureScaleOffset = glGetUniformLocation(m_program.name(), "textureScaleOffset");
    m_coverage = glGetUniformLocation(m_program.name(), "coverage");
    m_alphaCutoff = glGetUniformLocation(m_program.name(), "alphaCutoff");
    findProperties();
}

void GlProgram::link(const ShaderSource& source) const {
    attachStage(m_program.name(), GL_VERTEX_SHADER, {kVertexPrelude, source.vertex});
    attachStage(m_program.name(), GL_FRAGMENT_SHADER, {kFragmentPrelude, source.fragment});
    glLinkProgram(m_program.name());
    GLint isLinked = GL_FALSE;
    glGetProgramiv(m_program.name(), GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        throwRefusal(m_program.name(), glGetProgramInfoLog);
    }
}

void GlProgram::findProperties() {
    GLint count = 0;
    glGetProgramiv(m_program.name(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        Property property;
        std::array<char, 64> text{};
        glGetActiveUniform(m_program.name(), index, countOf(text), nullptr, &property.arraySize,
                           &property.type, text.data());
        // The listed name _Name[0] gives the property _Name. Without a bracket, find returns npos
        // and the whole name is kept.
        if (const std::string_view name = text.data(); name.starts_with('_')) {
            // An array is listed as its first element.
            property.id = PropertyId(name.substr(0, name.find('[')));
            property.location = glGetUniformLocation(m_program.name(), text.data());
            m_properties.push_back(property);
        }
    }
}

void GlProgram::use(const View& view) const {
    glUseProgram(m_program.name());
    // Reads 16 floats on from the first, column by column, so the matrix must be stored without
    // gaps.
    glUniformMatrix4fv(m_worldToClip, 1, GL_FALSE, &view.worldToClip[0].x);
}

void GlProgram::use(const View& view, const DrawState& state) const {
    use(view);
    setVector(m_tint, PropertyBlock::toVector(state.tint()));
    setVector(m_textureScaleOffset, state.vector(PropertyId::mainTexST(), kWholeTexture));
    // GlRenderer sets a single blend function for all programs, so a shader learns from this
    // number whether it is additive.
    glUniform1f(m_coverage, state.material->shader().isAdditive ? 0.0F : 1.0F);
    for (const Property& property : m_properties) {
        property.set(state);
    }
}

void GlProgram::use(const View& view, const MaskShape& shape) const {
    use(view);
    setVector(m_textureScaleOffset, kWholeTexture);
    glUniform1f(m_alphaCutoff, shape.alphaCutoff);
}

// What is not a float is written as four floats, so a property has to be a float, a vec4 or an
// array of vec4. With 3 rows for an array of 8, the first 3 are set and the other 5 keep their
// earlier values; without rows, all 8 do.
void GlProgram::Property::set(const DrawState& state) const {
    if (type == GL_FLOAT) {
        glUniform1f(location, state.vector(id).x);
    } else if (arraySize == 1) {
        setVector(location, state.vector(id));
    } else if (const auto rows = state.material->getVectorArray(id); !rows.empty()) {
        glUniform4fv(location, std::min(countOf(rows), arraySize), &rows.front().x);
    }
}

} // namespace zel::desktop
