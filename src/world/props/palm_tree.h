#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace vh {

class RigidBody;

/// A coconut that splits in two where it lands; the halves roll apart and vanish after a while.
class Coconut final : public Component {
public:
    void Describe(Members& members) override;

    Asset<Sprite> CoconutSplit_texture;

private:
    void OnContactEnter(const Contact& contact) override;
    void Split();
    static void Scatter(Object& half);

    static constexpr float HalvesLast = 18;
    bool HasSplit = false;
};

/// A palm that lets one coconut fall at each blow, in the order they hang. Only from the medium quality up.
class PalmTree final : public Component {
public:
    void Describe(Members& members) override;
    void OnQualityChanged(int quality);

    /// Kinematic until they fall; each carries a `Coconut`.
    std::vector<Ref<RigidBody>> Coconuts;

private:
    void OnStart() override;
    void OnTriggerEnter(const Contact& contact) override;

    static constexpr int LowestQuality = 2;
};

}  // namespace vh
