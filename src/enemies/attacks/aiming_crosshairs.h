#pragma once

#include "core/init_convention.h"
#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class Enemy;
class Template;

/// A mark on the ground where six bombs fall from the sky, scattered, in a second and a half.
class AimingCrosshairs final : public Component {
public:
    void Describe(Members& members) override;

    void Init(const Ref<Enemy>& creator);
    void DropPhysicalBomb();

    Asset<Template> Bomb;

private:
    void OnStart() override;

    Ref<Enemy> Creator;
    InitFlag Initialized;
};

}  // namespace vh
