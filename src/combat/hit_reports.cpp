/*
 * Small helpers that attacks share when they report a hit.
 */
#include "combat/hit_reports.h"

#include "backend/message.h"
#include "core/shaker.h"
#include "engine/render/camera.h"
#include "player/stats/player_stats_equips.h"

namespace vh::HitReports {

void ShakeMainCamera(std::uint32_t steps, float magnitude) {
    const Ref<Camera> camera = Camera::Main();
    Shaker::StartShake(camera ? camera->TheObject() : nullptr, steps, magnitude);
}

bool IsElectricWeapon(const PlayerStatsEquips& player, bool primary) {
    const std::string& weapon = primary ? player.Weapon() : player.Weapon2();
    // The mark is sought anywhere in the name, so "bow_e" matches; an empty name does not.
    return weapon.find("_e") != std::string::npos;
}

void AddSkillName(Message& report, const std::string& skill) {
    // Without a skill the report is one field shorter, not given an empty one.
    if (!skill.empty()) report.Add(skill);
}

}  // namespace vh::HitReports
