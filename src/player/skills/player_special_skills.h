#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"

namespace vh {

class DatabaseObject;
class Message;
class PlayerStatsEquips;

/// The special skills a player has learnt, and what they do to the numbers of its attacks and its walking.
class PlayerSpecialSkills final : public Component {
public:
    /// 0 for a skill not learnt.
    std::uint32_t SkillLevel(std::string_view skillName) const;
    /// The skill's first and second value at the learnt level. Throws for a name that is not in the skill table.
    float GetSkillVal1Output(std::string_view skillName) const;
    float GetSkillVal2Output(std::string_view skillName) const;

    /// Spends a skill point on a level; the local player asks the server too.
    void UpgradeSkill(const std::string& skillName);
    /// Takes a level back for its point; the local player asks the server too.
    void DowngradeSkill(const std::string& skillName);
    /// Two more points, and the last ones may be taken back.
    void LevelUp();

    /// Whether skill 1, 2 or 3 of the current weapon's class is learnt and, with `checkMP`, affordable. `requiredMP`
    /// gets its cost with every modifier learnt for it.
    bool CanUseWeaponClassSkill(std::uint8_t skillNum, std::uint32_t& requiredMP, bool checkMP) const;
    /// Applies the warrior's skills to the walking speed.
    void SetMaxMoveSpeed();
    /// Applies the dual wielder's skill to the attack speed.
    void CheckForDualWieldPro();

    bool OnMessage(const Message& message);

    const OrderedMap<std::string, std::uint32_t>& SkillLevels() const { return m_SkillLevels; }
    /// Whether the local player's stored levels have come, or turned out to be none.
    bool StoredRowLoaded() const { return m_StoredRowLoaded; }

    Event<> ChangedEventDispatcher;
    std::uint32_t SkillPoints = 0;
    bool CanDowngrade = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void LoadStoredRow();
    void StoredRowArrived(const std::optional<DatabaseObject>& row);
    void OnChanged();
    /// A level more or less, and the point that pays for it.
    void ApplySkillChange(const std::string& skillName, bool upgrade);
    PlayerSpecialSkills* SkillsOf(std::string_view playerName) const;

    Ref<PlayerStatsEquips> PStats;
    OrderedMap<std::string, std::uint32_t> m_SkillLevels;
    float OriginalMaxMoveVel = 0;
    bool m_StoredRowLoaded = false;
};

}  // namespace vh
