/*
 * Turns a run of drawings that share a mesh into one instanced call. `Draw` rewrites the instance
 * buffer with one entry per drawing, then binds the mesh's vertex array, which reads both the
 * mesh's own buffers and that instance buffer. The first draw of a mesh uploads its geometry and
 * keeps the handles in `gpuCache`, so later draws send instances alone. Joint matrices travel
 * separately, in a texture that `UploadJoints` has to fill before skinned drawings look them up by
 * `firstJoint`.
 */
#include "engine/render/private/batcher.hpp"

#include <cstddef>

namespace Engine {
namespace {

struct GpuMesh {
    Gl::Name layout{Gl::Name::Kind::VertexArray};
    Gl::Name vertices{Gl::Name::Kind::Buffer};
    Gl::Name indices{Gl::Name::Kind::Buffer};
};

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

void Describe(GLuint location, int floats, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

// The transposed matrix has the rows as its columns, of which the first three are kept. The fourth
// is 0, 0, 0, 1 for a transform without perspective. A move by 5 along x gives 1, 0, 0, 5 as the
// first row.
glm::mat3x4 RowsOf(const Mat4& matrix) {
    return glm::mat3x4{glm::transpose(matrix)};
}

} // namespace

void Batcher::UploadJoints(const std::vector<Mat4>& joints) {
    // As the vertex shader reads it: 64 joints of three texels to a row.
    constexpr std::size_t PerRow = 64;
    // Always one row more than the full ones, so the texture has a height even without joints: 0
    // joints take 1 row, 64 take 2 and 130 take 3.
    const std::size_t rows = joints.size() / PerRow + 1;
    _jointRows.resize(rows * PerRow);
    std::ranges::transform(joints, _jointRows.begin(), RowsOf);
    glActiveTexture(GL_TEXTURE0 + JointTextureUnit);
    glBindTexture(GL_TEXTURE_2D, _jointTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, PerRow * 3, static_cast<GLsizei>(rows), 0, GL_RGBA, GL_FLOAT,
                 _jointRows.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// `run` must not be empty and must share one mesh, as the first drawing's mesh stands for all.
void Batcher::Draw(std::span<const Drawing> run, Look look) {
    const Mesh& mesh = *run.front().mesh;
    _instances.clear();
    for (const Drawing& drawing : run)
        _instances.push_back(InstanceOf(drawing, look));
    Fill(GL_ARRAY_BUFFER, _instanceBuffer, _instances, GL_STREAM_DRAW);
    Bind(mesh);
    const auto count = static_cast<GLsizei>(run.size());
    glDrawElementsInstanced(GL_TRIANGLES, mesh.TriangleCount() * 3, GL_UNSIGNED_INT, nullptr, count);
    Gl::CountDraw(mesh.TriangleCount() * count);
}

Batcher::Instance Batcher::InstanceOf(const Drawing& drawing, Look look) {
    const Material& material = *drawing.material;
    const bool showsOutline = look == Look::Outline;
    Rgba color = material.color * drawing.color;
    if (material.blend == Blend::Opaque)
        color.a = 1;
    return {RowsOf(drawing.matrix),
            color,
            showsOutline ? material.outlineColor.WithAlpha(1) : material.wash,
            {material.glow, material.gloss, showsOutline ? material.outlineWidth : 0, drawing.firstJoint}};
}

void Batcher::Bind(const Mesh& mesh) const {
    if (mesh.gpuCache)
        return glBindVertexArray(static_cast<const GpuMesh*>(mesh.gpuCache.get())->layout);

    const auto gpu = std::make_shared<GpuMesh>();
    mesh.gpuCache = gpu;
    // The vertex array records the index buffer and the attribute pointers set while it is bound,
    // so it has to be bound first.
    glBindVertexArray(gpu->layout);
    Fill(GL_ELEMENT_ARRAY_BUFFER, gpu->indices, mesh.Geometry().indices, GL_STATIC_DRAW);
    Fill(GL_ARRAY_BUFFER, gpu->vertices, mesh.Geometry().vertices, GL_STATIC_DRAW);
    Describe(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    Describe(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    Describe(2, 4, sizeof(Vertex), offsetof(Vertex, uv));
    Describe(3, 4, sizeof(Vertex), offsetof(Vertex, color));

    constexpr GLuint FirstInstanceLocation = 4;
    // An attribute keeps the buffer that is bound when it is described. `Draw` refills this same
    // buffer object, so the layout stays valid from frame to frame.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    for (GLuint index = 0; index < sizeof(Instance) / sizeof(Vec4); ++index) {
        Describe(FirstInstanceLocation + index, 4, sizeof(Instance), index * sizeof(Vec4));
        glVertexAttribDivisor(FirstInstanceLocation + index, 1);
    }
}

} // namespace Engine
