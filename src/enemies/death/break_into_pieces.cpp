/*
 * Turns the sprites of an object into loose physical pieces. Break detaches the children and
 * leaves each kept one with only its sprite; ExplodeApart and BustApartRandom call it first and
 * then give each piece a collider, a body and a push. The pieces no longer hang below the object,
 * so the caller can destroy it while they fly on.
 */
#include "enemies/death/break_into_pieces.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"

namespace vh::BreakIntoPieces {

namespace {

constexpr float ExplosionRadius = 5, PieceMass = 0.2f, PieceDepth = 0.05f;
constexpr double PieceSeconds = 9;

/// A body that tumbles only about the axis that faces the viewer, as a flat piece would.
Ref<RigidBody> MakeLoose(const Ref<Object>& piece) {
    // Needs a piece that has a sprite, which Break ensures.
    piece->SetLayer("Items");
    const Ref<SpriteRenderer> sprite = piece->Get<SpriteRenderer>();
    const Ref<BoxCollider> box = piece->Add<BoxCollider>();
    const Vec2 size = sprite->Size();
    // The minimum keeps the box from being flat: a sprite 0.4 wide and 0.01 high gets a box of 0.4
    // by 0.05 by 0.05.
    box->SetSize({std::max(size.x, PieceDepth), std::max(size.y, PieceDepth), PieceDepth});
    box->SetCenter(piece->ToLocal(sprite->WorldBounds().Center));
    const Ref<RigidBody> body = piece->Add<RigidBody>();
    body->FrozenRotation = {true, true, false};
    body->Mass = PieceMass;
    piece->DestroyObject(PieceSeconds);
    return body;
}

}  // namespace

std::vector<Ref<Object>> Break(const Ref<Object>& object) {
    std::vector<Ref<Object>> pieces;
    for (const Ref<Object>& each : object->DetachAllChildren()) {
        // The tag counts only on an active child; an inactive one that carries it is still kept if
        // it has a sprite.
        if ((each->IsActive() && each->HasTag("No Break Apart")) || !each->Has<SpriteRenderer>()) {
            each->DestroyObject();
            continue;
        }
        // Counting down keeps the remaining indexes right even if a destroyed component leaves the
        // list at once.
        for (int index = each->ComponentCount() - 1; index >= 0; --index) {
            Component& component = each->ComponentAt(index);
            if (!dynamic_cast<SpriteRenderer*>(&component)) component.DestroyComponent();
        }
        const Ref<SpriteRenderer> sprite = each->Get<SpriteRenderer>();
        Vec3 scale = each->Scale();
        // A mirrored piece keeps its look with a positive scale: x of -2 becomes 2 and the
        // sprite's flip is toggled.
        if (scale.x < 0) {
            scale.x = -scale.x;
            sprite->FlipX = !sprite->FlipX;
        }
        if (scale.y < 0) {
            scale.y = -scale.y;
            sprite->FlipY = !sprite->FlipY;
        }
        each->SetScale(scale);
        pieces.push_back(each);
    }
    return pieces;
}

std::vector<Ref<Object>> ExplodeApart(const Ref<Object>& object, float explosionForce) {
    const Vec3 centre = object->Position();
    std::vector<Ref<Object>> pieces = Break(object);
    for (const Ref<Object>& piece : pieces)
        MakeLoose(piece)->AddExplosionForce(explosionForce, centre, ExplosionRadius);
    return pieces;
}

std::vector<Ref<Object>> BustApartRandom(const Ref<Object>& object, float explosionForce) {
    std::vector<Ref<Object>> pieces = Break(object);
    for (const Ref<Object>& piece : pieces) {
        // The same vector serves as speed and as spin, but MakeLoose freezes two axes, so only its
        // z part can turn the piece.
        const Vec3 speed{Random::Range(-explosionForce, explosionForce), Random::Range(-explosionForce, explosionForce),
                         Random::Range(-explosionForce, explosionForce)};
        const Ref<RigidBody> body = MakeLoose(piece);
        body->SetVelocity(speed);
        body->SetAngularVelocity(speed);
    }
    return pieces;
}

}  // namespace vh::BreakIntoPieces
