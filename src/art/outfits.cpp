/*
 * Builds the wooden figures as skinned meshes, one for each outfit, from parts that are each bound
 * to a single bone and placed in that bone's space. Carver adds head, trunk, arms and legs to one
 * growing shape and then dresses it for the outfit. MeshOf carves it at three levels of detail,
 * from coarse to fine, because each finer mesh is constructed with the coarser one, and keeps the
 * result for later calls. LimbMeshOf cuts one arm or leg out of that mesh and moves its parts so
 * that they hang from the limb's root.
 */
#include "art/outfits.hpp"

#include "art/shapes.hpp"

#include <map>

namespace Art {
namespace {

using namespace Shapes;
using enum Bone;

constexpr Rgba Skin = Palette::Wood.Lighter(0.3f);
constexpr Rgba Brass = Rgba::Hex(0xF2B93B);
constexpr Rgba Cork = Rgba::Hex(0xD9A066);
constexpr Rgba GunWood = Rgba::Hex(0x9A5B34);
constexpr Rgba Steel = Rgba::Hex(0x8E9BB8);

// The order matters: Sides uses the value as an index into its coarse, medium and fine numbers.
enum class Detail { Coarse, Medium, Fine };

/// A colour of its own, or a shade of the material's.
struct Paint {
    Rgba color;
    bool isTinted = false;
};

// White leaves the material's colour as it is; a darker white with the same flag gives a darker
// shade of it.
constexpr Paint Cloth{Colors::White, true};

class Carver {
public:
    Carver(Outfit outfit, Detail detail) : _outfit(outfit), _detail(detail) {}

    // Call this once per Carver: the parts pile up in _figure, so a second call would add the
    // whole body again.
    Shape Carve() {
        const bool isSporty = _outfit == Outfit::Contestant || _outfit == Outfit::Player;
        // The suit's trousers follow the material's colour like its jacket, while the soldier's
        // stay cream and the sporty ones navy.
        const Paint trousers = _outfit == Outfit::Suit ? Cloth : Paint{isSporty ? Palette::Navy : Palette::Cream};
        CarveHead();
        CarveTrunk(trousers, isSporty);
        for (const Side side : {Left, Right}) {
            CarveArm(side, isSporty ? Paint{Skin} : Cloth);
            CarveLeg(side, trousers, isSporty);
        }
        if (isSporty)
            DressForSport();
        else if (_outfit == Outfit::Soldier)
            DressAsSoldier();
        else
            DressInSuit();
        return _figure;
    }

private:
    int Sides(int coarse, int medium, int fine) const {
        return std::array{coarse, medium, fine}[static_cast<int>(_detail)];
    }
    bool IsCoarse() const { return _detail == Detail::Coarse; }

    // Gives the whole part one texture coordinate on a plain spot, so the face's texture never
    // shows on it, and binds it rigidly to one bone. LimbMeshOf relies on that: a triangle belongs
    // to a limb either wholly or not at all.
    void Add(Bone bone, Shape part, Paint paint, const Placement& placement = {}) {
        _figure.Add(part.SetUv(PlainSpot).SetTint(paint.isTinted).SetJoint(static_cast<int>(bone)), paint.color,
                    placement);
    }

    Shape Ball(float radius) const {
        if (IsCoarse())
            return Lathe({{0, -radius}, {radius * 0.95f, -radius * 0.4f}, {radius * 0.95f, radius * 0.4f}, {0, radius}},
                         4);
        // The 0 is never used, since the coarse case has returned above.
        return Sphere(radius, Sides(0, 6, 12));
    }

    /// Hangs from the origin, rounded at both ends.
    Shape Peg(float length, float topRadius, float bottomRadius) const {
        // The profile goes from the lowest point up, as Lathe needs for normals that face
        // outwards. The radii add to the length: Peg(0.17f, 0.095f, 0.08f) spans from -0.25 to
        // 0.095.
        std::vector<Vec2> profile{{0, -length - bottomRadius}, {bottomRadius, -length}, {topRadius, 0}, {0, topRadius}};
        if (_detail == Detail::Fine) {
            // Adds a point near 45 degrees to each rounded end, 0.72 being close to cos(45°). The
            // later position is filled first, because inserting at 1 would shift the points behind
            // it.
            profile.insert(profile.begin() + 3, Vec2{topRadius * 0.72f});
            profile.insert(profile.begin() + 1, {bottomRadius * 0.72f, -length - bottomRadius * 0.72f});
        }
        return Lathe(profile, Sides(4, 6, 12));
    }

    // Goes round Add to keep the sphere's own texture coordinates, without which the face could
    // not be mapped onto the head.
    void CarveHead() {
        // Turned so that the seam of the face's texture is at the back.
        _figure.Add(Sphere(HeadRadius, Sides(7, 12, 24)).SetTint(0).SetJoint(static_cast<int>(Head)), Skin,
                    {.at = HeadCenter, .turn = {0, 180, 0}});
    }

    void CarveTrunk(Paint trousers, bool hasStripe) {
        const int sides = Sides(6, 9, 18);
        const Placement flattened{.scale = {1, 1, 0.8f}};
        Add(Hips, Lathe({{0, -0.16f}, {0.215f, -0.09f}, {0.2f, 0.1f}}, sides), trousers, flattened);
        // The cream hem is a separate piece below y = 0.06. Both pieces contain the point {0.238f,
        // 0.06f}, so change it in both or a gap opens between them. From afar the hem is dropped
        // and one piece does.
        if (IsCoarse() || !hasStripe) {
            Add(Spine, Lathe({{0.235f, -0.02f}, {0.245f, 0.3f}, {0.17f, 0.41f}, {0, 0.45f}}, sides), Cloth, flattened);
        } else {
            Add(Spine, Lathe({{0.235f, -0.02f}, {0.238f, 0.06f}}, sides), {Palette::Cream}, flattened);
            Add(Spine, Lathe({{0.238f, 0.06f}, {0.245f, 0.3f}, {0.17f, 0.41f}, {0, 0.45f}}, sides), Cloth, flattened);
        }
        // Closes the open underside of the torso. Going from the axis outwards makes it face down.
        if (!IsCoarse())
            Add(Spine, Lathe({{0, 0}, {0.235f, -0.02f}}, sides), {Colors::White.Darker(0.3f), true}, flattened);
    }

    void CarveArm(Side side, Paint forearm) {
        Add(OnSide(LeftArm, side), Peg(0.17f, 0.095f, 0.08f), Cloth);
        // The coarse figure has no hand, so its forearm is longer and thicker at the end to stand
        // in for one.
        Add(OnSide(LeftForeArm, side), Peg(IsCoarse() ? 0.24f : 0.18f, 0.066f, IsCoarse() ? 0.08f : 0.06f), forearm);
        if (!IsCoarse())
            Add(OnSide(LeftHand, side), Ball(0.088f), {_outfit == Outfit::Soldier ? Palette::Cream : Skin},
                {.at = {0, -0.03f, 0}});
    }

    void CarveLeg(Side side, Paint trousers, bool isSporty) {
        const Paint shoe{isSporty ? Palette::Cream : Palette::Ink};
        // Bare shins for the sporty outfits, boots in the shoe's colour for the soldier, and
        // trousers down to the shoe for the suit.
        const Paint shin = isSporty ? Paint{Skin} : _outfit == Outfit::Soldier ? shoe : trousers;
        Add(OnSide(LeftUpLeg, side), Peg(0.23f, 0.112f, 0.098f), trousers);
        Add(OnSide(LeftLeg, side), Peg(0.26f, 0.08f, 0.07f), shin);
        // Stretched and pushed forward, the foot reaches from about -0.11 behind the ankle to 0.21
        // in front.
        Add(OnSide(LeftFoot, side), Ball(0.1f), shoe, {.at = {0, -0.03f, 0.05f}, .scale = {1, 0.82f, 1.6f}});
    }

    void DressForSport() {
        const Placement onHead{.at = HeadCenter, .turn = {-22, 0, 0}};
        const int sides = Sides(7, 12, 24);
        if (IsCoarse()) {
            Add(Head, Lathe({{0.33f, 0.06f}, {0.24f, 0.27f}, {0, 0.35f}}, sides), Cloth, onHead);
        } else {
            Add(Head, Lathe({{0.3f, 0.14f}, {0.255f, 0.24f}, {0.15f, 0.325f}, {0, 0.355f}}, sides), Cloth, onHead);
            Add(Head, Lathe({{0.29f, 0.06f}, {0.335f, 0.085f}, {0.325f, 0.16f}, {0.28f, 0.18f}}, sides),
                {Colors::White.Darker(0.14f), true}, onHead);
        }
        Add(Tuft, Ball(0.095f), {Palette::Cream}, {.at = {0, 0.15f, -0.06f}});
        // Contestant and player differ only in the stars that follow.
        if (_outfit != Outfit::Player)
            return;
        // One star on the chest and one on the back. At y = 0.22 the torso is about 0.243 * 0.8 =
        // 0.194 deep, so 0.192 puts them right at the cloth.
        for (const float facing : {-1.0f, 1.0f})
            Add(Spine, Slab(StarOutline(0.125f, 0.06f), 0.03f, 0.008f), {Palette::Coral},
                {.at = {0, 0.22f, facing * 0.192f}, .turn = {-90, 0, 0}});
    }

    // Stacks the buttons upwards from y = 0.1 in steps of 0.09, and adds none to the coarse
    // figure.
    void AddButtons(Rgba color, float x, int count) {
        for (int button = 0; button < count && !IsCoarse(); ++button)
            Add(Spine, Ball(0.028f), {color}, {.at = {x, 0.1f + 0.09f * static_cast<float>(button), 0.185f}});
    }

    void DressAsSoldier() {
        const int sides = Sides(7, 10, 20);
        const Placement onHead{.at = HeadCenter, .turn = {-6, 0, 0}};
        Add(Head, Lathe({{0.3f, 0.2f}, {0.33f, 0.64f}, {0.28f, 0.69f}, {0, 0.7f}}, sides), {Palette::Ink}, onHead);
        Add(Head, Lathe({{0.28f, 0.12f}, {0.315f, 0.13f}, {0.315f, 0.22f}, {0.29f, 0.23f}}, sides), {Brass}, onHead);
        Add(Head, Ball(0.2f), {Palette::Ink}, {.at = HeadCenter + Vec3{0, 0.16f, 0.22f}, .scale = {1.2f, 0.14f, 1}});
        Add(Head, Ball(0.075f), {Brass}, {.at = HeadCenter + Vec3{0, 0.46f, 0.26f}, .scale = {1, 1, 0.4f}});
        Add(Head, Peg(0.16f, 0.07f, 0.04f), {Palette::Coral}, {.at = HeadCenter + Vec3{0, 0.85f, 0.16f}});
        Add(Spine, Lathe({{0.245f, -0.03f}, {0.248f, 0.05f}}, sides), {Palette::Cream}, {.scale = {1, 1, 0.82f}});
        for (const Side side : {Left, Right}) {
            AddButtons(Brass, 0.075f * static_cast<float>(side), 3);
            Add(OnSide(LeftArm, side), Ball(0.115f), {Brass}, {.at = {0, 0.055f, 0}, .scale = {1, 0.5f, 1}});
        }
        // Stock, barrel and cork line up along GunMuzzle.z in the hand's space. The barrel's
        // flared end lies at -0.22 - 0.42 = -0.64, and the cork, from -0.59 to -0.73, plugs it.
        // Only the cork follows a change to GunMuzzle.y; the other two heights are set here.
        Add(RightHand, Peg(0.36f, 0.07f, 0.05f), {GunWood}, {.at = {0, 0.1f, GunMuzzle.z}});
        Add(RightHand, Lathe({{0, -0.42f}, {0.075f, -0.42f}, {0.042f, -0.3f}, {0.04f, 0}}, Sides(5, 7, 12)), {Steel},
            {.at = {0, -0.22f, GunMuzzle.z}});
        Add(RightHand, Peg(0.05f, 0.04f, 0.05f), {Cork}, {.at = GunMuzzle + Vec3{0, 0.09f, 0}});
    }

    void DressInSuit() {
        constexpr Rgba Hair = Rgba::Hex(0x5A3A28);
        const auto addOnChest = [&](const std::vector<Vec2>& outline, Rgba color, float out) {
            Add(Spine, Slab(outline, 0.04f, 0.008f), {color}, {.at = {0, 0, out}, .turn = {-90, 180, 0}});
        };
        // The shirt front lies at 0.18 and the tie at 0.195, so the tie stays in front.
        addOnChest({{-0.1f, 0.39f}, {0, 0.12f}, {0.1f, 0.39f}}, Palette::Cream, 0.18f);
        addOnChest({{-0.022f, 0.38f}, {-0.04f, 0.19f}, {0, 0.13f}, {0.04f, 0.19f}, {0.022f, 0.38f}}, Palette::Coral,
                   0.195f);
        AddButtons(Brass, 0, 1);
        Add(Head, Dome(0.33f, Sides(7, 12, 24)), {Hair}, {.at = HeadCenter, .turn = {-38, 0, 0}});
        Add(Head, Ball(0.15f), {Hair},
            {.at = HeadCenter + Vec3{0.05f, 0.25f, 0.16f}, .turn = {0, 0, -12}, .scale = {1.5f, 0.7f, 1}});
    }

    Outfit _outfit;
    Detail _detail;
    Shape _figure;
};

} // namespace

// The reference points into a static map, whose entries stay in place as other outfits are added.
const MeshPtr& MeshOf(Outfit outfit) {
    constexpr float FineFromPixels = 700;
    constexpr float MediumFromPixels = 330;
    static std::map<Outfit, MeshPtr> meshes;
    MeshPtr& mesh = meshes[outfit];
    if (!mesh) {
        // Each step passes the mesh so far to the next finer one. The right-hand side is evaluated
        // before the assignment, so the constructor still gets the coarser mesh, and the map ends
        // up holding the fine one.
        mesh = Carver{outfit, Detail::Coarse}.Carve().Build();
        mesh = std::make_shared<Mesh>(Carver{outfit, Detail::Medium}.Carve(), mesh, MediumFromPixels);
        mesh = std::make_shared<Mesh>(Carver{outfit, Detail::Fine}.Carve(), mesh, FineFromPixels);
    }
    return mesh;
}

MeshPtr LimbMeshOf(Outfit outfit, Bone root) {
    const Shape& figure = MeshOf(outfit)->Geometry();
    Shape limb;
    // Walks the indices rather than the vertices, so each corner of a kept triangle gets a vertex
    // of its own and the triangles stay in order.
    for (std::size_t at = 0; at < figure.indices.size(); ++at) {
        Vertex vertex = figure.vertices[figure.indices[at]];
        const int joint = static_cast<int>(vertex.joint);
        constexpr int JointsOfALimb = 3;
        // Relies on the limb's three bones standing next to each other in Bone, root first.
        if (joint < static_cast<int>(root) || joint >= static_cast<int>(root) + JointsOfALimb)
            continue;
        // Moves the vertex from its bone's space into the root's by adding the rest offsets on the
        // way up: a hand gets its own and the forearm's. The root's offset is left out, which puts
        // its joint at the origin. Each bone kept must descend from the root, or the loop would
        // miss its end.
        for (auto bone = static_cast<Bone>(joint); bone != root; bone = RestOf(bone).parent)
            vertex.position += RestOf(bone).offset;
        limb.indices.push_back(limb.AddVertex(vertex));
    }
    return limb.Build();
}

} // namespace Art
