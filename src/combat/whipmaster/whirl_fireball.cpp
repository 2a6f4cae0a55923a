#include "combat/whipmaster/whirl_fireball.h"

#include <algorithm>

#include "core/destroy_along_with.h"
#include "engine/base/numbers.h"
#include "player/skills/player_special_skills.h"

namespace vh {

void WhirlFireball::Init(Ref<PlayerSpecialSkills> caster) {
    Initialized.Set();
    m_Caster = caster;
    DestroyAlongWith::Bind(*this, caster ? caster->TheObject() : Ref<Object>());
}

void WhirlFireball::OnStart() { m_AllFireballs->push_back(this); }

void WhirlFireball::OnDestroy() {
    std::erase_if(*m_AllFireballs, [this](const Ref<WhirlFireball>& each) { return !each || each.Pointer() == this; });
}

std::uint16_t WhirlFireball::FireballsByPlayer(const PlayerSpecialSkills& player) {
    const auto count =
        std::count_if(m_AllFireballs->begin(), m_AllFireballs->end(),
                      [&](const Ref<WhirlFireball>& each) { return each && each->m_Caster.Pointer() == &player; });
    return Saturate<std::uint16_t>(count);
}

}  // namespace vh
