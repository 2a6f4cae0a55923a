#pragma once

#include <string>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Renderer;

/// Slides its object along its local x, a little each frame while it is on screen, and puts it back at the other end
/// of its strip when it runs off: a drifting cloud, a boat that crosses a pond.
class MoveObject final : public Component {
public:
    void Describe(Members& members) override;

    float MinX = 0, MaxX = 0;
    /// Local units a frame; negative moves toward smaller x.
    float MoveSpeedX = 1;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnBecameVisible() override { SetEnabled(true); }
    void OnBecameInvisible() override { SetEnabled(false); }

    Ref<Renderer> TheRenderer;
};

/// Carries whatever body rests in its trigger toward smaller x, as a belt or a stream does.
class ConveyorBelt final : public Component {
public:
    /// Units a physics step.
    static constexpr float BeltStep = 0.1f;

private:
    void OnTriggerStay(const Contact& contact) override;
};

/// Makes a copy of its template where it stands every few seconds, such as a leaf that a tree lets go.
class ObjectSpawner final : public Component {
public:
    void Describe(Members& members) override;

    Asset<Template> Object_template;
    float Intervals = 5;
    float TimeSinceLastSpawn = 0;

private:
    void OnStep() override;
};

/// Takes away what drifts into it, such as the leaves of a spawner at the end of their way. With
/// `RemoveOnlyNamesContaining` only objects whose name contains that text go. Players are never taken.
class ObjectRemovalArea final : public Component {
public:
    void Describe(Members& members) override;

    std::string RemoveOnlyNamesContaining;

private:
    void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace vh
