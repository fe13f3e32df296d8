/*
 * Runs the Bullet world and carries state between it and the scene. A free RigidBody owns one
 * SolidBody shaped from its colliders, while solid colliders without a free body can own a fixed
 * or kinematic one each. Step brings free bodies, then joints, then fixed colliders up to date,
 * simulates, reads the velocities back and poses the objects. PoseObjects can then blend between
 * the last two poses. The written pose kept in a SolidBody tells the simulation's own writes from
 * a placement by other code.
 */
#include "engine/physics/private/dynamics.hpp"

#include "engine/physics/private/running_colliders.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/time.hpp"

namespace Engine {
namespace {

constexpr float Gravity = 9.81f;

// Relies on MakeBody having set the user pointer, so a body must go through it before it joins the
// world.
const SolidBody& SolidOf(const void* collisionObject) {
    return *static_cast<const SolidBody*>(static_cast<const btCollisionObject*>(collisionObject)->getUserPointer());
}

class Simulation : btOverlapFilterCallback {
public:
    Simulation() {
        world.setGravity({0, -Gravity, 0});
        world.getPairCache()->setOverlapFilterCallback(this);
        // Bullet then refreshes the bounds of active bodies only, which is why SyncFixed updates
        // those of a moved collider itself.
        world.setForceUpdateAllAabbs(false);
    }

private:
    // Takes the place of Bullet's own group and mask test. A pair needs at least one dynamic body,
    // a collider on both sides and the consent of Meets; two bodies that share a family pass
    // through each other.
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const SolidBody& a = SolidOf(first->m_clientObject);
        const SolidBody& b = SolidOf(second->m_clientObject);
        return !(a.body->isStaticOrKinematicObject() && b.body->isStaticOrKinematicObject()) && a.collider &&
               b.collider && a.collider->Meets(*b.collider) && !(a.family && a.family == b.family);
    }

    // The default pools hold megabytes that a game of this size never fills.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
        return info;
    }

    btDefaultCollisionConfiguration _configuration{SmallPools()};
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;

public:
    // Declared last because it is built from the members above, and so it is also destroyed before
    // them.
    btDiscreteDynamicsWorld world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

btDiscreteDynamicsWorld& World() {
    // Never destroyed, so that it outlasts every body.
    static auto* simulation = new Simulation;
    return simulation->world;
}

btTransform PoseOf(const SceneObject& object) {
    return ToBullet(object.Position(), object.Rotation());
}

// Measures the object's y axis in the world. A scale of nearly zero leaves nothing to simulate,
// and SyncFree then takes the body out.
bool IsCollapsed(const SceneObject& object) {
    return glm::length(Vec3{object.WorldMatrix()[1]}) < 1e-4f;
}

void MakeBody(SolidBody& solid, float mass, const btTransform& pose) {
    // The last shape stands for the whole body: Assemble appends the compound after its parts. A
    // mass of 0 makes the body static in Bullet.
    btRigidBody::btRigidBodyConstructionInfo info{mass, nullptr, solid.shapes.back().get()};
    // Without a collider the inertia stays zero, which Bullet takes as a body that no torque can
    // turn.
    if (mass > 0 && solid.collider)
        solid.shapes.back()->calculateLocalInertia(mass, info.m_localInertia);
    info.m_startWorldTransform = pose;
    if (solid.collider) {
        info.m_friction = solid.collider->friction;
        info.m_restitution = solid.collider->bounciness;
    }
    solid.body.reset(new btRigidBody(info));
    // Bullet keeps this address, so a SolidBody must stay where it is in memory: it cannot be
    // copied, and its owners hold it by pointer.
    solid.body->setUserPointer(&solid);
}

/// Shapes `solid` as the colliders together, and returns the pose of its centre of mass.
btTransform Assemble(SolidBody& solid, const std::vector<Ref<Collider>>& colliders, const SceneObject& object) {
    if (colliders.empty()) {
        // Bullet needs some shape. With `collider` left empty this one meets nothing, so the body
        // falls and flies without colliding.
        solid.shapes.emplace_back(new btSphereShape(0.1f));
        return PoseOf(object);
    }
    solid.collider = colliders.front();
    Vec3 center;
    for (const Ref<Collider>& collider : colliders) {
        solid.shapes.push_back(ShapeOf(collider->WorldVolume()));
        // The plain mean of the centres, whatever the sizes: colliders at x 0 and x 4 balance at x
        // 2.
        center += collider->WorldVolume().center / static_cast<float>(colliders.size());
    }
    // A single collider needs no compound; the body then takes on the collider's own rotation too,
    // which centerInObject makes up for.
    if (colliders.size() == 1)
        return PoseOf(colliders.front()->WorldVolume());

    const btTransform pose = ToBullet(center, object.Rotation());
    auto* compound = new btCompoundShape;
    // The compound only points to its parts, which `shapes` goes on owning.
    for (std::size_t index = 0; index < colliders.size(); ++index)
        compound->addChildShape(pose.inverse() * PoseOf(colliders[index]->WorldVolume()), solid.shapes[index].get());
    solid.shapes.emplace_back(compound);
    return pose;
}

void Untie(SolidBody& solid) {
    // The world holds a plain pointer to the joint, so it must let go before the joint is freed.
    if (solid.joint)
        World().removeConstraint(solid.joint.get());
    solid.joint.reset();
}

/// Whether the last fixed step moved anything. The contacts that it found may name bodies that have left since.
bool hasSimulated = false;

void NoteAsWritten(SolidBody& solid, const SceneObject& object) {
    solid.writtenPosition = object.LocalPosition();
    solid.writtenRotation = object.LocalRotation();
    solid.writtenVersion = object.PoseVersion();
}

} // namespace

SolidBody::~SolidBody() {
    // The joints listed here may belong to limbs that hang from this body. Each one's user pointer
    // leads to the limb that owns it, and untying it shortens the list until none refers to this
    // body.
    while (body->getNumConstraintRefs() > 0)
        Untie(*static_cast<SolidBody*>(body->getConstraintRef(0)->getUserConstraintPtr()));
    World().removeRigidBody(body.get());
}

void Dynamics::Step() {
    const std::vector<Ref<RigidBody>>& bodies = Scene::Every<RigidBody>();
    // Counts instead of stopping at the first match, because SyncFree has to run for every body.
    hasSimulated = std::ranges::count_if(bodies, [](const Ref<RigidBody>& body) { return SyncFree(*body); }) > 0;
    if (!hasSimulated)
        return;
    // Needs a finished pass of SyncFree, as a joint can only be tied to a parent that is already
    // in the simulation.
    for (const Ref<RigidBody>& body : bodies)
        SyncJoint(*body);
    for (Collider* collider : RunningColliders())
        SyncFixed(*collider);

    // With 0 substeps Bullet advances by exactly this time in one go, without keeping a remainder
    // or interpolating by itself.
    World().stepSimulation(Time::FixedStep, 0);
    for (const Ref<RigidBody>& body : bodies) {
        if (!body->_solid)
            continue;
        body->_velocity = FromBullet(body->_solid->body->getLinearVelocity());
        body->_spin = FromBullet(body->_solid->body->getAngularVelocity());
    }
    // Leaves the objects at the end of the step, so that contacts and game code find them there;
    // previousPose is kept for Interpolate.
    PoseObjects(1);
}

// Returns whether the body takes part in this step. One that may not loses its SolidBody and
// thereby leaves the world.
bool Dynamics::SyncFree(RigidBody& body) {
    if (body.IsKinematic() || !body.IsRunning() || IsCollapsed(body.Object())) {
        body._solid.reset();
        return false;
    }
    if (!body._solid || body._isShapeStale)
        BuildFree(body);
    FollowPlacement(body);

    btRigidBody& simulated = *body._solid->body;
    // Taken before the step, as the start of the stretch over which PoseObjects blends.
    body._solid->previousPose = simulated.getWorldTransform();
    // Velocities are written only after a change from outside, as otherwise Bullet's own values
    // stand. A sleeping body has to be woken first, or it would not move.
    if (std::exchange(body._isPushed, false)) {
        simulated.activate();
        simulated.setLinearVelocity(ToBullet(body._velocity));
        simulated.setAngularVelocity(ToBullet(body._spin));
        simulated.applyTorqueImpulse(ToBullet(std::exchange(body._torqueImpulse, {})));
    }
    return true;
}

void Dynamics::BuildFree(RigidBody& body) {
    std::vector<Ref<Collider>> colliders;
    for (Collider* collider : RunningColliders()) {
        if (collider->_body.Get() == &body && !collider->IsTrigger() && !collider->IsMover())
            colliders.emplace_back(collider);
    }
    const BodySettings& settings = body._settings;
    body._solid = std::make_unique<SolidBody>();
    SolidBody& solid = *body._solid;
    const btTransform pose = Assemble(solid, colliders, body.Object());
    solid.family = settings.family;
    // The centre of mass as seen from the object. With an unturned object at height 1 and the
    // centre at 1.5, it is 0.5 up. Multiplying by it or by its inverse leads from one pose to the
    // other.
    solid.centerInObject = PoseOf(body.Object()).inverse() * pose;
    solid.isJointed = static_cast<bool>(body.Object().Get<Joint>());
    NoteAsWritten(solid, body.Object());
    MakeBody(solid, settings.mass, pose);

    btVector3 low;
    btVector3 high;
    solid.shapes.back()->getAabb(btTransform::getIdentity(), low, high);
    // The shortest side of the bounds decides how far the body may travel in a step before it
    // could skip through something.
    const float thickness = (high - low)[(high - low).minAxis()];
    if (settings.isContinuous) {
        // At a thickness of 0.1, a move of more than 0.05 in one step is swept with a sphere of
        // radius 0.04, which fits inside the body.
        solid.body->setCcdMotionThreshold(thickness / 2);
        solid.body->setCcdSweptSphereRadius(thickness * 0.4f);
    }
    // What is small must not fall asleep at a speed at which it still visibly moves; a ragdoll should, twitching or
    // not.
    const float restlessness = settings.family ? 2 : 1;
    // The linear limit comes first, then the angular one. A thickness of 0.1 without a family
    // gives 0.1 and 1; a thickness of 1 with a family gives 0.5 and 2.
    solid.body->setSleepingThresholds(std::min(thickness, 0.25f) * restlessness, restlessness);
    solid.body->setDamping(settings.drag, settings.spinDrag);
    World().addRigidBody(solid.body.get());
    // Only works after addRigidBody, which gives the body the gravity of the world.
    if (!settings.feelsGravity)
        solid.body->setGravity({0, 0, 0});
    body._isShapeStale = false;
    // Makes SyncFree hand the known velocities to the new Bullet body, so that a rebuild, for
    // instance after SetMass, does not stop it.
    body._isPushed = true;
}

void Dynamics::SyncJoint(RigidBody& body) {
    if (!body._solid || !body._solid->isJointed || !body.Object().Parent())
        return;
    SolidBody& limb = *body._solid;
    const SceneObject& parentObject = *body.Object().Parent();
    // Already tied to a real parent body. If that body goes away, its destructor unties this
    // joint, and the next step ties it anew.
    if (limb.joint && &limb.joint->getRigidBodyA() != &btTypedConstraint::getFixedBody())
        return;
    const Ref<RigidBody> parentBody = parentObject.GetInParents<RigidBody>();
    const SolidBody* parent = parentBody ? parentBody->_solid.get() : nullptr;
    // Hangs from a fixed place and still has no free parent. Once the parent turns free, the joint
    // is replaced by one to its body.
    if (limb.joint && !parent)
        return;
    Untie(limb);

    // A limb whose parent is not free hangs from the place where it is now.
    const JointLimits& limits = body.Object().Get<Joint>()->limits;
    // Bullet turns a hinge about the z axis of the joint's frame and twists a cone joint about its
    // x axis, so the frame is turned to bring that axis onto limits.axis.
    const Quat axis = RotationBetween(limits.isHinge ? Axis::Forward : Axis::Right, limits.axis);
    btRigidBody& anchor = parent ? *parent->body : btTypedConstraint::getFixedBody();
    const btTransform anchorPose =
        parent ? PoseOf(parentBody->Object()) * parent->centerInObject : anchor.getWorldTransform();
    // Both frames lie at the limb's origin. Using the parent's rotation here, not the limb's, puts
    // the zero of the angles where the two objects are turned alike, whatever the pose at the time
    // of tying.
    const btTransform inAnchor =
        anchorPose.inverse() * ToBullet(body.Object().Position(), parentObject.Rotation() * axis);
    const btTransform inLimb = limb.centerInObject.inverse() * ToBullet({}, axis);
    if (limits.isHinge) {
        auto* hinge = new btHingeConstraint(anchor, *limb.body, inAnchor, inLimb, true);
        hinge->setLimit(glm::radians(limits.least), glm::radians(limits.most));
        limb.joint.reset(hinge);
    } else {
        auto* ball = new btConeTwistConstraint(anchor, *limb.body, inAnchor, inLimb);
        ball->setLimit(glm::radians(limits.swing), glm::radians(limits.swing), glm::radians(limits.twist));
        limb.joint.reset(ball);
    }
    limb.joint->setUserConstraintPtr(&limb);
    // `true` stops the two bodies from colliding with each other, and also makes Bullet list the
    // joint on both of them. The destructor of SolidBody depends on that list.
    World().addConstraint(limb.joint.get(), true);
}

void Dynamics::SyncFixed(Collider& collider) {
    const RigidBody* body = collider._body.Get();
    // Leaves out colliders of a free body, which are part of that body's shape, and those of a
    // kinematic body with a family.
    if (collider.IsTrigger() || collider.IsMover() || (body && (!body->IsKinematic() || body->_settings.family)))
        return collider._solid.reset();

    const Volume& volume = collider.WorldVolume();
    const Vec4 size{volume.halfCore, volume.skin};
    const btTransform pose = PoseOf(volume);
    // A Bullet shape is not resized but rebuilt, and the tolerance keeps rounding in the scale
    // from causing that at every step.
    if (!collider._solid || glm::distance(size, collider._solid->builtSize) > 1e-3f) {
        collider._solid = std::make_unique<SolidBody>();
        SolidBody& solid = *collider._solid;
        solid.shapes.push_back(ShapeOf(volume));
        solid.collider = collider;
        solid.builtSize = size;
        MakeBody(solid, 0, pose);
        World().addRigidBody(solid.body.get());
    }

    btRigidBody& simulated = *collider._solid->body;
    const bool hasMoved = !(simulated.getWorldTransform() == pose);
    // A collider that has come to rest is still kinematic in the next step and passes here once
    // more, to be made static again.
    if (!hasMoved && !simulated.isKinematicObject())
        return;
    // While it moves it counts as kinematic, so that what lies on it wakes up and is carried along.
    simulated.setCollisionFlags(hasMoved ? btCollisionObject::CF_KINEMATIC_OBJECT
                                         : btCollisionObject::CF_STATIC_OBJECT);
    simulated.forceActivationState(hasMoved ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    simulated.setWorldTransform(pose);
    // Bullet derives the velocity of a kinematic body from its change of pose; this clears what
    // would be left over once it is static.
    simulated.setLinearVelocity({0, 0, 0});
    simulated.setAngularVelocity({0, 0, 0});
    World().updateSingleAabb(&simulated);
}

void Dynamics::FollowPlacement(RigidBody& body) {
    SolidBody& solid = *body._solid;
    const SceneObject& object = body.Object();
    // Compares local poses exactly with the last ones written, so a parent that moves does not
    // count as a placement of this object.
    if (object.LocalPosition() == solid.writtenPosition && object.LocalRotation() == solid.writtenRotation)
        return;
    // The earlier pose jumps along, or the object would be seen gliding from the old place to the
    // new one.
    solid.previousPose = PoseOf(object) * solid.centerInObject;
    solid.body->setCenterOfMassTransform(solid.previousPose);
    solid.body->activate();
    NoteAsWritten(solid, object);
}

void Dynamics::PoseObjects(float share) {
    // In creation order, which puts parents before their children.
    for (const Ref<RigidBody>& body : Scene::Every<RigidBody>()) {
        SceneObject& object = body->Object();
        // A sleeping body can be skipped only while the object's pose version is still the one
        // noted at the last write.
        if (!body->_solid || (!body->_solid->body->isActive() && object.PoseVersion() == body->_solid->writtenVersion))
            continue;
        // Must precede the writes below, which would otherwise overwrite a placement made since
        // the last call.
        FollowPlacement(*body);
        SolidBody& solid = *body->_solid;
        const btTransform toObject = solid.centerInObject.inverse();
        const btTransform from = solid.previousPose * toObject;
        const btTransform to = solid.body->getWorldTransform() * toObject;
        // A jointed limb stays in its socket, however far the simulation lets the joint stretch.
        if (!solid.isJointed)
            object.SetPosition(FromBullet(from.getOrigin().lerp(to.getOrigin(), share)));
        // A share of 0.25 between angles of 0 and 40 degrees about one axis gives 10.
        object.SetRotation(glm::slerp(FromBullet(from.getRotation()), FromBullet(to.getRotation()), share));
        // Without this note the next FollowPlacement would take the blended pose for a placement
        // and set the body back to it.
        NoteAsWritten(solid, object);
    }
}

std::vector<std::pair<Ref<Collider>, Ref<Collider>>> Dynamics::Touching() {
    constexpr float TouchingGap = 0.005f;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> touching;
    // Without a free body nothing touches; and the predicted contacts of a fast body that has since been taken out of
    // the simulation stay behind until it steps again.
    if (!hasSimulated)
        return touching;
    btDispatcher& dispatcher = *World().getDispatcher();
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& contact = *dispatcher.getManifoldByIndexInternal(index);
        for (int point = 0; point < contact.getNumContacts(); ++point) {
            const btManifoldPoint& spot = contact.getContactPoint(point);
            // Bullet lists contacts a little before the surfaces meet. One counts when the gap is
            // at most 5 mm, or when it has already pushed, as a fast bounce may have parted the
            // bodies again.
            if (spot.getDistance() <= TouchingGap || spot.getAppliedImpulse() > 0) {
                touching.emplace_back(SolidOf(contact.getBody0()).collider, SolidOf(contact.getBody1()).collider);
                // One close point is enough for the pair.
                break;
            }
        }
    }
    return touching;
}

} // namespace Engine
