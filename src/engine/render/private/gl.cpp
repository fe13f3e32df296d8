/*
 * Wraps GL objects, shader programs and texture uploads, and counts draw calls. `Name` makes and
 * deletes objects through a table indexed by kind, and `Program` compiles and links from sources
 * that share a common head. `Bind` compares the revision held on the GPU with that of the texture
 * and uploads when they differ. The flag for a living context and the draw counters are shared by
 * the whole process, without any locking.
 */
#include "engine/render/private/gl.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace Engine::Gl {
namespace {

// Read by `~Name`, which may run after the context has gone, when a GL call would have nothing to
// act on.
bool isContextAlive = false;
FrameStats stats;

struct NameFunctions {
    void (*generate)(GLsizei, GLuint*);
    void (*remove)(GLsizei, const GLuint*);
};

// The table follows the order of `Name::Kind`, so a new kind needs its pair at the same place.
NameFunctions FunctionsOf(Name::Kind kind) {
    static constexpr std::array<NameFunctions, 5> ByKind{{{glGenBuffers, glDeleteBuffers},
                                                          {glGenVertexArrays, glDeleteVertexArrays},
                                                          {glGenTextures, glDeleteTextures},
                                                          {glGenRenderbuffers, glDeleteRenderbuffers},
                                                          {glGenFramebuffers, glDeleteFramebuffers}}};
    return ByKind[static_cast<int>(kind)];
}

// Serves shaders and programs alike, as their query and log functions have the same signatures. A
// log longer than the array is cut short, with its end still marked by a zero.
void Check(GLuint id, GLenum status, decltype(glGetShaderiv) query, decltype(glGetShaderInfoLog) readLog) {
    GLint hasSucceeded = 0;
    query(id, status, &hasSucceeded);
    if (hasSucceeded)
        return;
    std::array<char, 2048> log{};
    readLog(id, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", log.data()));
}

void AttachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // The version has to be the very first line of the source, and the defines have to precede the
    // code that tests them.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // An attached shader is merely marked here; GL frees it once no program holds it.
    glDeleteShader(shader);
}

/// A texture on the GPU, and the revision of the pixels it holds.
struct GpuTexture {
    Name name{Name::Kind::Texture};
    int revision = 0;
};

/// Fills one level of the bound texture. A grey texture keeps one byte a texel, the red one, which `reds` is room for.
void UploadLevel(const Bitmap& pixels, int level, Sampling sampling, std::vector<std::uint8_t>& reds) {
    if (sampling.isGrey) {
        // Four bytes a texel go in and one comes out: 64 by 64 texels are 16384 bytes here and
        // 4096 in `reds`.
        reds.resize(pixels.bytes.size() / 4);
        for (std::size_t texel = 0; texel < reds.size(); ++texel)
            reds[texel] = pixels.bytes[texel * 4];
    }
    const GLenum format = sampling.isGrey ? GL_RED : GL_RGBA;
    const std::uint8_t* bytes = sampling.isGrey ? reds.data() : pixels.bytes.data();
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, pixels.width, pixels.height, format, GL_UNSIGNED_BYTE, bytes);
}

// Counts the full size and each halving down to 1, rounding down as GL does: 64 by 16 has 7
// levels, and a longest side of 5 has 3 (5, 2, 1).
int LevelsOf(const Bitmap& pixels, Sampling sampling) {
    int levels = 1;
    if (sampling.hasMipmaps) {
        for (int side = std::max(pixels.width, pixels.height); side > 1; side /= 2)
            ++levels;
    }
    return levels;
}

// Works on the texture bound by the caller. Storage is made once and cannot change its size, so
// later pixels must keep the dimensions of the first.
void Upload(const Texture& texture, bool isNew) {
    const Sampling sampling = texture.SampledAs();
    const Bitmap& pixels = texture.Pixels();
    // Rows are packed without padding. By default GL expects each row to start at a multiple of 4
    // bytes, which would skew a grey level that is 2 texels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (isNew) {
        // Storage for every level at once, which later uploads fill in place: the glyph atlas is repainted often and
        // is large, and levels given one by one are moved into new storage once the set is whole.
        glTexStorage2D(GL_TEXTURE_2D, LevelsOf(pixels, sampling), sampling.isGrey ? GL_R8 : GL_RGBA8, pixels.width,
                       pixels.height);
        const GLint wrap = sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        sampling.hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        // Green, blue and alpha read the red byte too, so a shader finds the grey value in
        // whichever channel it samples.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            if (sampling.isGrey)
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    std::vector<std::uint8_t> reds;
    UploadLevel(pixels, 0, sampling, reds);
    // The smaller levels are made here rather than by the driver: a software driver compiles shaders for every
    // format it makes them of, which took far longer on the first frame than the averaging does.
    if (sampling.hasMipmaps) {
        // Two bitmaps take turns, so a level is never written over the one it is made from: level
        // 1 goes into the second, level 2 into the first, level 3 into the second again.
        std::array<Bitmap, 2> levels;
        const Bitmap* larger = &pixels;
        for (int index = 1; larger->width > 1 || larger->height > 1; ++index) {
            Bitmap& level = levels.at(index % 2);
            larger->HalveInto(level);
            UploadLevel(level, index, sampling, reds);
            larger = &level;
        }
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

} // namespace

void SetContextAlive(bool isAlive) {
    isContextAlive = isAlive;
}

Name::Name(Kind kind) : _kind(kind) {
    FunctionsOf(_kind).generate(1, &_id);
}

Name::~Name() {
    if (isContextAlive)
        FunctionsOf(_kind).remove(1, &_id);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : _id(glCreateProgram()) {
    AttachShader(_id, GL_VERTEX_SHADER, defines, vertexSource);
    AttachShader(_id, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(_id);
    Check(_id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

// A uniform that the program does not use has location -1, which GL ignores. Callers can therefore
// set the same uniforms on variants that lack some of them.
void Program::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(_id, uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(_id, uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(_id, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(_id, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(_id, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(_id, uniform), 1, GL_FALSE, &value[0].x);
}

void Bind(const Texture& texture, int unit) {
    const bool isNew = !texture.gpuCache;
    if (isNew)
        texture.gpuCache = std::make_shared<GpuTexture>();
    auto& gpu = *static_cast<GpuTexture*>(texture.gpuCache.get());
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    // A new entry starts at revision 0, which might equal the texture's own, so `isNew` has to
    // force the first upload.
    if (isNew || gpu.revision != texture.Revision()) {
        Upload(texture, isNew);
        gpu.revision = texture.Revision();
        // Comes after the upload, which reads the pixels.
        texture.ForgetPixels();
    }
}

void CountDraw(int triangles) {
    ++stats.drawCalls;
    stats.triangles += triangles;
}

// Taking the counts also resets them, so each call reports what was drawn since the one before.
FrameStats TakeStats() {
    return std::exchange(stats, {});
}

} // namespace Engine::Gl
