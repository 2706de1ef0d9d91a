/*
 * Makes and deletes the driver's objects, and turns the driver's error flag into exceptions. Each
 * factory pairs a fresh name with the function that deletes it, and the constructor notes the
 * context that is open at that moment. The destructor calls that function only while this context
 * exists, since the same number may name another object in a later one.
 */
#include "zel/desktop/gl/gl_object.h"

#include "zel/base/format.h"
#include "zel/desktop/device_error.h"
#include "zel/desktop/gl/gl_context.h"

namespace zel::desktop {
namespace {

GLuint generateOne(void (*generate)(GLsizei, GLuint*)) {
    GLuint name = 0;
    generate(1, &name);
    return name;
}

// Gives the array-style delete functions the one-name signature of m_destroy, which glDeleteShader
// and glDeleteProgram have already.
template <void (*destroy)(GLsizei, const GLuint*)>
void destroyOne(GLuint name) {
    destroy(1, &name);
}

} // namespace

GlObject GlObject::buffer() {
    return {generateOne(glGenBuffers), destroyOne<glDeleteBuffers>};
}

GlObject GlObject::texture() {
    return {generateOne(glGenTextures), destroyOne<glDeleteTextures>};
}

GlObject GlObject::framebuffer() {
    return {generateOne(glGenFramebuffers), destroyOne<glDeleteFramebuffers>};
}

GlObject GlObject::renderbuffer() {
    return {generateOne(glGenRenderbuffers), destroyOne<glDeleteRenderbuffers>};
}

GlObject GlObject::shader(GLenum stage) {
    return {glCreateShader(stage), glDeleteShader};
}

GlObject GlObject::program() {
    return {glCreateProgram(), glDeleteProgram};
}

GlObject::GlObject(GLuint name, void (*destroy)(GLuint))
    : m_context(GlContext::current()), m_name(name), m_destroy(destroy) {}

GlObject::~GlObject() {
    if (exists()) {
        m_destroy(m_name);
    }
}

void checkDriver() {
    // The flag stays set until it is read, so the refused call may lie anywhere since the last
    // check.
    switch (const GLenum error = glGetError()) {
    case GL_NO_ERROR:
        return;
    case GL_OUT_OF_MEMORY:
        throw DeviceError("The graphics device is out of memory.");
    default:
        throw DeviceError(formatText("The graphics driver refused to draw (error {0}).", error));
    }
}

} // namespace zel::desktop
