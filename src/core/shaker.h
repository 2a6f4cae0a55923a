#pragma once

#include "engine/scene/component.h"

namespace vh {

/// Jiggles its object for some physics steps. Of all live shakers only the strongest moves anything.
class Shaker final : public Component {
public:
    /// Does nothing without an object, so a scene needs no camera.
    static void StartShake(Ref<Object> object, std::uint32_t duration, float magnitude);
    static Ref<Shaker> HighestMagnitudeShaker();

    /// With the object, the duration and the magnitude of every new shake.
    static inline RunLocal<Event<Ref<Object>, std::uint32_t, float>> ObjectShakenDispatcher;

private:
    void OnStart() override;
    void OnStep() override;
    void OnDestroy() override { std::erase(*AllShakers, this); }

    static inline RunLocal<std::vector<Ref<Shaker>>> AllShakers;

    std::uint32_t Duration = 0;
    float Magnitude = 0;
    std::uint32_t Counter = 0;
    std::size_t ShakeCounter = 0;
};

}  // namespace vh
