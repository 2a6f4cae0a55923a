#include "world/effects/overlayer.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/rendering.h"
#include "engine/scene/layers.h"

namespace vh {

namespace {

constexpr std::string_view FrontPrefix = "FrontOverlay_";

float VolumeOf(const Bounds& box) {
    const Vec3 size = box.Size();
    return size.x * size.y * size.z;
}

/// Each layer of its own object's and below, down to the first child on another layer.
void SetLayerBelow(Object& object, int from, const std::string& to) {
    object.SetLayer(to);
    for (const Ref<Object>& child : object.Children()) {
        if (child->Layer() == from) SetLayerBelow(*child, from, to);
    }
}

}  // namespace

void Overlayer::OnStart() {
    if (const Ref<Collider> own = Get<Collider>()) Volume = VolumeOf(own->WorldBounds());
    PosLastFrame = Position();
    SetEnabled(IsOnScreen(*this));
    Rendering::QualityChangedDispatcher->Add(this, &Overlayer::OnQualityChanged);
    OnQualityChanged(Rendering::QualityLevel());
}

void Overlayer::OnQualityChanged(int quality) {
    if (quality != 0) return;
    MoveToLayer(std::string());
    DestroyComponent();
}

void Overlayer::OnStep() {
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
    const int layer = Layer();
    const std::string name = Layers::Name(layer);
    const bool inFront = name.starts_with(FrontPrefix);
    if (!prefix.empty() && !inFront) SetLayerBelow(*TheObject(), layer, std::string(FrontPrefix) + name);
    if (prefix.empty() && inFront) SetLayerBelow(*TheObject(), layer, name.substr(FrontPrefix.size()));
}

}  // namespace vh
