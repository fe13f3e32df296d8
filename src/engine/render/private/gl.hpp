#pragma once

#include "engine/math/math.hpp"
#include "engine/math/rgba.hpp"
#include "engine/render/frame_stats.hpp"
#include "engine/render/texture.hpp"

#include <string>
#include <string_view>

#include <GLES3/gl3.h>

/// Thin ownership and convenience over OpenGL ES 3. A process has one context, which must be current for all of this.
namespace Engine::Gl {

/// Once the context is gone, names that static objects still hold are dropped without a call into GL.
void SetContextAlive(bool isAlive);

/// Owns one GL object.
class Name {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer };

    explicit Name(Kind kind);
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name();

    operator GLuint() const { return _id; }

private:
    Kind _kind;
    GLuint _id = 0;
};

/// Lives as long as the context. The sources leave out the version line and the default precision.
class Program {
public:
    /// Throws with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});

    void Use() const { glUseProgram(_id); }
    // These act on the program in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLuint _id;
};

/// Uploads the texture if the GPU does not have it yet.
void Bind(const Texture& texture, int unit = 0);
/// Every draw call is counted here.
void CountDraw(int triangles);
FrameStats TakeStats();

} // namespace Engine::Gl
