#pragma once

#include "engine/physics/collider.hpp"

#include <vector>

namespace Engine {

class Behaviour;

/// Finds what overlaps each trigger, and tells behaviours of those and of collisions.
class Contacts {
public:
    void Report();

private:
    struct Pair {
        Ref<Collider> first;
        Ref<Collider> second;
        std::pair<std::uint64_t, std::uint64_t> serials;
        bool isOverlap;

        static Pair Of(Ref<Collider> a, Ref<Collider> b, bool isOverlap);
    };

    static std::vector<Pair> FindOverlaps();
    static void Tell(const Pair& pair, void (Behaviour::*hook)(Collider&));

    /// By their serials.
    std::vector<Pair> _lasting;
};

} // namespace Engine
