#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/init_convention.h"
#include "engine/scene/component.h"

namespace vh {

class PlayerSpecialSkills;

/// The poison that a gunman's grenade leaves where it burst. Its maker's client tells the room who is inside; the
/// room decides whom it harms.
class GunmanPoisonZone final : public Component {
public:
    void Describe(Members& members) override;

    /// Binds it to its maker, with whom it ends, and sizes it by the maker's skill.
    void Init(const Ref<PlayerSpecialSkills>& creator);

    /// The name and tag of each that is inside.
    std::vector<std::pair<std::string, std::string>> ObjectsWithin;
    bool IsForPlayer1 = false;
    bool InitCalled = false;

private:
    void OnDestroy() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerExit(const Contact& contact) override;

    InitFlag Initialized;
};

}  // namespace vh
