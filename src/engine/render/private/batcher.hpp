#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/private/gl.hpp"

namespace Engine {

/// Sends meshes and their instances to the GPU, and draws runs of drawings that share a mesh in one call.
class Batcher {
public:
    static constexpr int JointTextureUnit = 2;

    enum class Look { Surface, Outline };

    void UploadJoints(const std::vector<Mat4>& joints);
    /// The program and the state are the caller's to set.
    void Draw(std::span<const Drawing> run, Look look = Look::Surface);

private:
    struct Instance {
        glm::mat3x4 rows;
        Rgba color;
        Rgba wash;
        Vec4 glowGlossOutlineJoint;
    };

    static Instance InstanceOf(const Drawing& drawing, Look look);
    void Bind(const Mesh& mesh) const;

    Gl::Name _instanceBuffer{Gl::Name::Kind::Buffer};
    Gl::Name _jointTexture{Gl::Name::Kind::Texture};
    std::vector<Instance> _instances;
    std::vector<glm::mat3x4> _jointRows;
};

/// Calls `draw` with each longest run of neighbours for which `keyOf` gives the same.
void ForEachRun(std::span<const Drawing> drawings, auto keyOf, auto draw) {
    while (!drawings.empty()) {
        const auto key = keyOf(drawings.front());
        const auto end = std::ranges::find_if(drawings, [&](const Drawing& other) { return keyOf(other) != key; });
        draw(std::span{drawings.begin(), end});
        drawings = {end, drawings.end()};
    }
}

} // namespace Engine
