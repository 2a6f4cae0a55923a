#pragma once

#include <cstdint>

#include "core/stats/stat_constants.h"
#include "engine/scene/component.h"

namespace vh {

/// Hurts the local player who touches it, such as thorns or a live wire; the server decides how much.
class DamageOnContact final : public Component {
public:
    void Describe(Members& members) override;

    std::uint32_t Power = 1;
    /// Physical or electric; no other kind is dealt yet.
    DamageStuff::DamageType DmgType = DamageStuff::DamageType::PHYSICAL;

private:
    void OnCreate() override;
    void OnContactEnter(const Contact& contact) override;
};

}  // namespace vh
