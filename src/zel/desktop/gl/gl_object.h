#pragma once

#include <GLES3/gl3.h>

#include <memory>

namespace zel::desktop {

class GlContext;

/// Owns an object of the driver. It may outlive its context, as the assets that hold one do.
class GlObject {
public:
    [[nodiscard]] static GlObject buffer();
    [[nodiscard]] static GlObject texture();
    [[nodiscard]] static GlObject framebuffer();
    [[nodiscard]] static GlObject renderbuffer();
    [[nodiscard]] static GlObject shader(GLenum stage);
    [[nodiscard]] static GlObject program();

    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject();

    [[nodiscard]] GLuint name() const { return m_name; }

    /// False once its context has gone. The name may then belong to another's object.
    [[nodiscard]] bool exists() const { return !m_context.expired(); }

private:
    GlObject(GLuint name, void (*destroy)(GLuint));

    std::weak_ptr<const GlContext> m_context;
    GLuint m_name;
    void (*m_destroy)(GLuint);
};

/// Throws `DeviceError` if the driver has refused anything since the last check.
void checkDriver();

} // namespace zel::desktop
