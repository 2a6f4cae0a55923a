#pragma once

#include <vector>

#include "core/init_convention.h"
#include "engine/assets/assets.h"
#include "engine/base/run_local.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Animator;
class BasicWalkMover;
class RigidBody;
class Scene;
class Sound;

/// A beeping droid of titanium. Droids that stand near each other join in a chain, and at their attack every pair of
/// them close enough fires a laser between their heads.
class TitaniumDroid final : public Component {
public:
    static constexpr float LAZER_DISTANCE = 15;

    /// Every live droid, in the order they started.
    static const std::vector<Ref<TitaniumDroid>>& AllDroids() { return *m_AllDroids; }

    void Describe(Members& members) override;

    /// An animation event: the lasers of all droids, at most once a second between them.
    void TryCreateLazer();

    Asset<Template> Lazer_template;
    Asset<Sound> HighBeep_sound, LowBeep_sound;
    Ref<Object> Head;

private:
    void OnStart() override;
    void OnStep() override;
    void OnDestroy() override;
    void CreateLazers();

    Ref<Animator> TheAnimator;
    Ref<BasicWalkMover> TheMover;
    Ref<RigidBody> RB;

    /// When the droids last fired, in seconds since their scene was loaded. It starts again at 0 in a new scene.
    struct LazerClock {
        double TimeOfLastLazers = 0;
        Ref<Scene> In;
    };

    static inline RunLocal<std::vector<Ref<TitaniumDroid>>> m_AllDroids;
    static inline RunLocal<LazerClock> LastLazers;
};

/// The laser line between two droids' heads. It looks once, as it starts, whether it crosses the local player.
class DroidLazer final : public Component {
public:
    /// Right after it is made, with the droid that fired it.
    void Init(Ref<TitaniumDroid> creator);

private:
    void OnStart() override;

    Ref<TitaniumDroid> Creator;
    InitFlag Initialized;
};

}  // namespace vh
