#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace vh {

class DestroyedInformer;
/// A pressure plate: it sinks under whatever lands on it, and rises again a while after the last one has gone.
/// Every client works it out for itself from the bodies that it moves.
class StandOnSwitch final : public Component {
public:
    /// With true when it goes down, and false when it comes back up.
    Event<bool> PressChangeDispatcher;

    /// Down, that is away from where it started.
    bool IsPressed() const;
    std::uint16_t NumObjectsOnMe() const;
    /// Rises, if nothing is on it any more; called a while after something has left.
    void CheckReleaseSwitch();

    float PushDownDistance = 0.2f;
    Asset<Sound> Press_sound, Release_sound;
    /// How long it stays down after the last one has left.
    float StickDownTime = 0;

    void Describe(Members& members) override;

private:
    void OnCreate() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;
    void OnDestroy() override;

    void Forget(const Ref<DestroyedInformer>& informer);
    void PlayOnce(const Asset<Sound>& clip);

    /// One for each landing, on what landed, so that a thing destroyed on the plate still lets it rise.
    std::vector<Ref<DestroyedInformer>> ObjectsOnMe;
    Vec3 OriginalPosition{0};
};

}  // namespace vh
