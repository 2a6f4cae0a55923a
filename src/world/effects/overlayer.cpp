#include "world/effects/overlayer.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/rendering.h"
#include "engine/scene/layers.h"

namespace vh {

namespace {

constexpr std::string_view FrontPrefix = "FrontOverlay_";
constexpr int DefaultLayer = 0;

float VolumeOf(const Bounds& box) {
    const Vec3 size = box.Size();
    return size.x * size.y * size.z;
}

/// The object and what hangs below it on the same layer or on none, down to the first child on another layer: a
/// figure's drawn parts come from templates that name no layer. Each one moved is kept with the layer that it had.
void MoveBelow(const Ref<Object>& object, int from, std::string_view to,
               std::vector<std::pair<Ref<Object>, int>>& moved) {
    moved.emplace_back(object, object->Layer());
    object->SetLayer(to);
    for (const Ref<Object>& child : object->Children()) {
        if (child->Layer() == from || child->Layer() == DefaultLayer) MoveBelow(child, from, to, moved);
    }
}

}  // namespace

void Overlayer::OnStart() {
    if (const Ref<Collider> own = Get<Collider>()) Volume = VolumeOf(own->WorldBounds());
    PosLastFrame = Position();
    Rendering::QualityChangedDispatcher->Add(this, &Overlayer::OnQualityChanged);
    OnQualityChanged(Rendering::QualityLevel());
}

void Overlayer::OnQualityChanged(int quality) {
    if (quality != 0) return;
    MoveToLayer(std::string());
    DestroyComponent();
}

void Overlayer::OnStep() {
    // A figure's drawings hang below it, and only their own objects hear when they come into sight, so it looks.
    if (!IsOnScreen(*this)) return;
    const Vec3 position = Position();
    const Vec3 moved = position - PosLastFrame;
    if (glm::dot(moved, moved) >= 1e-10f) FindObstructions();
    MoveToLayer(IsObstructed() ? std::string(FrontPrefix) : std::string());
    PosLastFrame = position;
}

void Overlayer::FindObstructions() {
    Obstructions.clear();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // Toward the viewer, whose camera looks down at the ground from the front.
    const Ray ray{Position(), glm::normalize(camera->TowardViewer())};
    for (const RayHit& hit : Physics::RaycastAll(ray, RayLength)) {
        const Ref<Collider>& other = hit.Other;
        if (!other || other->TheObject() == TheObject() || other->Name() == Name()) continue;
        if (VolumeOf(other->WorldBounds()) <= LargerBy * Volume) continue;
        if (!other->FindInChildren<Renderer>()) continue;
        Obstructions.push_back(other);
    }
}

bool Overlayer::IsObstructed() const {
    return std::any_of(Obstructions.begin(), Obstructions.end(),
                       [](const Ref<Collider>& each) { return each && each->IsEnabledAndActive(); });
}

void Overlayer::MoveToLayer(const std::string& prefix) {
    if (!prefix.empty() && Moved.empty()) {
        MoveBelow(TheObject(), Layer(), std::string(FrontPrefix) + Layers::Name(Layer()), Moved);
    }
    if (prefix.empty()) {
        for (const auto& [object, layer] : Moved) {
            if (object) object->SetLayer(Layers::Name(layer));
        }
        Moved.clear();
    }
}

}  // namespace vh
