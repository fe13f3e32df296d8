/*
 * Works out once per step which collider pairs overlap a trigger or touch, and tells the
 * behaviours on both sides what has changed. Overlaps come from a sweep over the running
 * colliders, touches from Dynamics. Report merges both into one list sorted by serials and
 * compares it with the list of the step before, which yields the enter, stay and exit calls.
 */
#include "engine/physics/private/contacts.hpp"

#include "engine/log/log.hpp"
#include "engine/physics/private/dynamics.hpp"
#include "engine/physics/private/running_colliders.hpp"
#include "engine/scene/behaviour.hpp"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Engine {
namespace {

bool Overlap(const Volume& a, const Volume& b) {
    // Measured between the cores: a box is its own core here, and has no margin.
    const auto coreOf = [](const Volume& volume) {
        btBoxShape core{ToBullet(volume.halfCore)};
        // Bullet gives a box a margin by default, which would add to the measured distance.
        core.setMargin(0);
        return core;
    };
    const btBoxShape first = coreOf(a);
    const btBoxShape second = coreOf(b);
    btGjkEpaSolver2::sResults result{};
    const bool areApart =
        btGjkEpaSolver2::Distance(&first, PoseOf(a), &second, PoseOf(b), ToBullet(b.center - a.center), result);
    // Distance returns false when the cores themselves intersect. Otherwise the skins must bridge
    // the gap: skins of 0.3 and 0.2 reach across 0.4 but not across 0.6.
    return !areApart || result.distance <= a.skin + b.skin;
}

struct Candidate {
    Volume volume;
    Collider* collider;
    LayerMask layer;
    LayerMask meets;
    bool isTrigger;
    bool isMobile;
};

bool AreOneThing(const Collider& a, const Collider& b) {
    // Two colliders without a body are not one thing, hence the check that there is a body at all.
    return &a.Object() == &b.Object() || (a.Body() && a.Body() == b.Body());
}

} // namespace

// Puts the lower serial first, so that a pair has the same key whichever side was found first: 7
// and 3 become {3, 7}.
Contacts::Pair Contacts::Pair::Of(Ref<Collider> a, Ref<Collider> b, bool isOverlap) {
    if (b->Serial() < a->Serial())
        std::swap(a, b);
    return {a, b, {a->Serial(), b->Serial()}, isOverlap};
}

std::vector<Contacts::Pair> Contacts::FindOverlaps() {
    if (std::ranges::none_of(RunningColliders(), &Collider::IsTrigger))
        return {};
    std::vector<Candidate> candidates;
    candidates.reserve(RunningColliders().size());
    for (Collider* collider : RunningColliders()) {
        const Volume& volume = collider->WorldVolume();
        if (!collider->_firstCenter)
            collider->_firstCenter = volume.center;
        // Once seen away from its first centre a collider counts as mobile for good, even if it
        // comes back. Pairs in which neither side is mobile are skipped.
        collider->_hasMoved = collider->_hasMoved || volume.center != *collider->_firstCenter;
        candidates.push_back({volume, collider, MaskOf(collider->Object().Layer()), collider->meets,
                              collider->IsTrigger(), collider->_body || collider->IsMover() || collider->_hasMoved});
    }

    // Sweeps along z, which is the long way of every track.
    std::ranges::sort(candidates, {}, [](const Candidate& candidate) { return candidate.volume.low.z; });
    std::vector<Pair> overlaps;
    for (auto a = candidates.begin(); a != candidates.end(); ++a) {
        // Candidates are sorted by their low end, so the first one that starts beyond the high end
        // of `a` ends the search: if `a` spans 0 to 2 and the next starts at 3, all later ones
        // start at 3 or more.
        for (auto b = a + 1; b != candidates.end() && b->volume.low.z <= a->volume.high.z; ++b) {
            // Both sides must accept each other's layer. The costly exact test comes last.
            if ((a->meets & b->layer) && (b->meets & a->layer) && (a->isTrigger || b->isTrigger) &&
                (a->isMobile || b->isMobile) && a->volume.MayTouch(b->volume) &&
                !AreOneThing(*a->collider, *b->collider) && Overlap(a->volume, b->volume))
                overlaps.push_back(Pair::Of(a->collider, b->collider, true));
        }
    }
    return overlaps;
}

void Contacts::Report() {
    std::vector<Pair> now = FindOverlaps();
    for (const auto& [a, b] : Dynamics::Touching()) {
        if (a && b)
            now.push_back(Pair::Of(a, b, false));
    }
    std::ranges::sort(now, {}, &Pair::serials);
    // Several manifolds can name the same two colliders; without this, one touch would be
    // announced more than once. It relies on the sort above, as do the binary searches, also those
    // in the next step.
    now.erase(std::ranges::unique(now, {}, &Pair::serials).begin(), now.end());
    // Stored before any hook runs. The loops below walk local lists, not the member.
    const std::vector<Pair> before = std::exchange(_lasting, now);
    const auto isAmong = [](const std::vector<Pair>& pairs, const Pair& pair) {
        return std::ranges::binary_search(pairs, pair.serials, {}, &Pair::serials);
    };

    for (const Pair& pair : before) {
        // Only overlaps have an exit call; a collision that ends is dropped silently.
        if (pair.isOverlap && !isAmong(now, pair))
            Tell(pair, &Behaviour::OnTriggerExit);
    }
    for (const Pair& pair : now) {
        if (!isAmong(before, pair))
            Tell(pair, pair.isOverlap ? &Behaviour::OnTriggerEnter : &Behaviour::OnCollisionEnter);
        if (pair.isOverlap)
            Tell(pair, &Behaviour::OnTriggerStay);
    }
}

void Contacts::Tell(const Pair& pair, void (Behaviour::*hook)(Collider&)) {
    // An earlier contact of this step may have taken either side out of play.
    if (!pair.first || !pair.second || !pair.first->IsRunning() || !pair.second->IsRunning())
        return;
    // The listeners are gathered before the first call, and each is checked again just before its
    // turn, because a hook may disable or destroy other listeners or the colliders themselves.
    const auto tellSide = [hook](const Ref<Collider>& own, const Ref<Collider>& other) {
        if (!own)
            return;
        std::vector<Ref<Behaviour>> listeners = own->Object().GetAll<Behaviour>();
        // A collider on a child object also informs the object that carries its body. If both are
        // the same object, its behaviours must not hear of the contact twice.
        if (own->Body() && &own->Body()->Object() != &own->Object())
            std::ranges::copy(own->Body()->Object().GetAll<Behaviour>(), std::back_inserter(listeners));
        for (const Ref<Behaviour>& listener : listeners) {
            if (listener && listener->IsRunning() && other)
                Log::Guarded([&] { ((*listener).*hook)(*other); });
        }
    };
    tellSide(pair.first, pair.second);
    tellSide(pair.second, pair.first);
}

} // namespace Engine
