/*
 * Applies server messages to a player's sheet and shows their results. OnServerMessage finds the
 * handler by message type; the handler checks whom the message concerns, updates the fields,
 * raises events and, for a player on screen, adds text, sounds and effects. Most messages carry a
 * player name first, while experience, given items and bought room go to the first registered
 * player. Health, magic points and ammunition come as new totals, whereas experience and abilities
 * come as changes to what is held.
 */
#include <functional>
#include <unordered_map>

#include "backend/message.h"
#include "core/asset_loader_extensions.h"
#include "core/items/other_items.h"
#include "core/numbers_extensions.h"
#include "core/stats/all_stats.h"
#include "core/stats/other_stat_info.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/rendering.h"
#include "engine/scene/template.h"
#include "engine/text/world_text.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/player_ui_handler.h"

namespace vh {

namespace {

// Keep equal to ItemTypesPerWalletPurchase, so that a purchase gives the same room at once as it
// does when the wallet is read at sign-in.
constexpr std::uint8_t ItemTypesPerPurchase = 7;
// Used for each level gained and for the refund after a reset, which must agree.
constexpr std::uint32_t PointsPerLevel = 4;
// What one ability point is worth, up or down.
constexpr std::int32_t HealthPerPoint = 5, MPPerPoint = 5;
/// Heals of more than this sound like a meal, smaller ones like a snack.
constexpr std::int32_t QuickHealLimit = -5;
constexpr float BigHitScale = 1.5f;
constexpr float ScreenFlashFade = 0.25f, DeathScreenFlashFade = 1.5f;
constexpr Color DamageColour{1, 0.5f, 0, 1}, PoisonColour{0, 1, 0, 1}, FireColour{1, 0, 0, 1};
constexpr Color BurnFlash{1, 0.5f, 0, 1}, HitFlash{1, 0, 0, 1}, ReflectColour{0.5f, 0.5f, 0.5f, 1};
constexpr Color Refusal{1, 0, 0, 1};

}  // namespace

bool PlayerStatsEquips::OnServerMessage(const Message& m) {
    using Handler = std::function<bool(PlayerStatsEquips&, const Message&)>;
    // Built once and shared by all players, which is why the player is an argument. The lambdas
    // supply a fixed extra argument where two message types share a handler.
    static const std::unordered_map<std::string_view, Handler> handlers{
        {"dmgP", &PlayerStatsEquips::OnDamageMessage},
        {"pPois", &PlayerStatsEquips::OnPoisonMessage},
        {"pFireElec", &PlayerStatsEquips::OnFireElectricMessage},
        {"heal", &PlayerStatsEquips::OnHealMessage},
        {"mp", &PlayerStatsEquips::OnMPMessage},
        {"xp", &PlayerStatsEquips::OnXPMessage},
        {"aCount", [](PlayerStatsEquips& p, const Message& m) { return p.OnAmmunitionCountMessage(m, "arrow"); }},
        {"bCount", [](PlayerStatsEquips& p, const Message& m) { return p.OnAmmunitionCountMessage(m, "bullet"); }},
        {"itemEquipped", &PlayerStatsEquips::OnItemEquippedMessage},
        {"itemGiven", &PlayerStatsEquips::OnItemGivenMessage},
        {"pointsReset", &PlayerStatsEquips::OnPointsResetMessage},
        {"abilityIncDecr", &PlayerStatsEquips::OnAbilityMessage},
        {"pvMoreItemsBuy", &PlayerStatsEquips::OnMoreItemsMessage},
        {"miss", [](PlayerStatsEquips& p, const Message& m) { return p.OnMissOrReflectMessage(m, false); }},
        {"reflect", [](PlayerStatsEquips& p, const Message& m) { return p.OnMissOrReflectMessage(m, true); }},
        {"cosmeticChange", &PlayerStatsEquips::OnCosmeticMessage},
        {"revived", &PlayerStatsEquips::OnRevivedMessage},
    };
    const auto handler = handlers.find(m.Type());
    // An unknown type gives false, as does a handler that finds the message is not for this
    // player.
    return handler != handlers.end() && handler->second(*this, m);
}

}  // namespace vh

namespace vh {

namespace {

/// Whether a message names this player in its first value.
bool Names(const Message& m, const PlayerStatsEquips& player) {
    // The count is tested first, so a message without values names nobody.
    return m.Count() > 0 && m.GetString(0) == player.Name();
}

}  // namespace

// Reads the damage at 1, the new health at 2, a velocity at 3 to 5, the knock-down at 6 and the
// big-hit flags at 7 and 8. Values from 3 on may be absent. Negative damage is a heal.
bool PlayerStatsEquips::OnDamageMessage(const Message& m) {
    if (!Names(m, *this)) return false;
    const std::int32_t damage = m.GetInt(1);
    if (IsShown()) ShowDamage(m, damage);
    // Taken before the new health is set, because OnDamaged recognises a death by comparing the
    // two.
    const auto healthBefore = static_cast<std::uint32_t>(m_Health);
    SetServerHealth(m.GetInt(2));
    // A knock-back that is cut short is skipped, and what follows it still happens.
    if (m.Count() > 5) {
        if (const Ref<RigidBody> body = Get<RigidBody>()) body->SetVelocity(m.GetVec3(3));
    }
    // A shield with at least one level of the skill prevents the knock-down, but not the push
    // applied above.
    const bool standsFirm = IsUsingShield() && Skills() && Skills()->SkillLevel("fine stance") > 0;
    if (m.Count() > 6 && m.GetBoolean(6) && !standsFirm) {
        if (const Ref<Animator> animator = FindInChildren<Animator>()) animator->SetFloat("timeSinceKnockedDown", 0);
    }
    if (IsLocal() && damage >= 1) {
        if (const Ref<MainUI> ui = MainUI::TheMainUI()) {
            const std::uint32_t full = FullTotalHealth();
            // The flash grows with the share of health lost: 30 of 120 gives 0.25. A maximum of 0
            // gives 1 and avoids the division.
            const float alpha = full == 0 ? 1 : static_cast<float>(damage) / static_cast<float>(full);
            ui->FlashScreenColor({1, 0, 0, alpha}, m_Health > 0 ? ScreenFlashFade : DeathScreenFlashFade);
        }
    }
    // Comes before the general change event, so what the damage listeners alter is in place when
    // the others are told.
    DamagedEventDispatcher.Raise(damage, healthBefore);
    ChangedEventDispatcher.Raise();
    return true;
}

void PlayerStatsEquips::ShowDamage(const Message& m, std::int32_t damage) {
    // A damage of -12 plays the long heal sound, -5 and -3 the quick one, and 0 or more the hit
    // sound.
    PlaySound(damage < QuickHealLimit ? Heal_sound : damage < 0 ? QuickHeal_sound : PlayerHit_sound);
    const bool heals = damage < 0;
    float scale = 1;
    if (m.Count() > 7 && m.GetBoolean(7)) {
        scale *= BigHitScale;
        // The second flag counts only together with the first, giving 1.5 * 1.5 = 2.25 times the
        // size.
        if (m.Count() > 8 && m.GetBoolean(8)) scale *= BigHitScale;
    }
    // Widened before negating, since the lowest 32-bit value has no positive counterpart.
    FloatText(heals ? "+" + std::to_string(-std::int64_t{damage}) : ToCommaString(damage),
              heals ? Colors::White : DamageColour, {0, 0, 0.1f}, scale);
    PlaceEffect(heals ? Heal_effect : Hit_effect, {0, 0, -0.2f});
    // A hit of 0 still shows its number and effect, but the body does not flash.
    if (damage >= 1) FlashBody(HitFlash);
}

bool PlayerStatsEquips::OnPoisonMessage(const Message& m) {
    if (!Names(m, *this)) return false;
    // Read before the update for the same reason as in OnDamageMessage; a poison death is
    // recognised by it too.
    const auto healthBefore = static_cast<std::uint32_t>(m_Health);
    SetServerHealth(m.GetInt(2));
    if (IsShown()) {
        FloatText(std::to_string(m.GetUShort(1)), PoisonColour, {-0.2f, 0, -0.1f});
        PlaceEffect(Poison_effect, {0, -0.5f, 0});
        FlashBody(PoisonColour);
    }
    DamagedEventDispatcher.Raise(static_cast<std::int32_t>(m.GetUShort(1)), healthBefore);
    ChangedEventDispatcher.Raise();
    return true;
}

bool PlayerStatsEquips::OnFireElectricMessage(const Message& m) {
    if (!Names(m, *this)) return false;
    const auto healthBefore = static_cast<std::uint32_t>(m_Health);
    SetServerHealth(m.GetInt(2));
    const std::uint32_t damage = m.GetUInt(1);
    // Chooses between the two kinds: fire tints text and body, while electricity stays white and
    // adds the shock effect.
    const bool fire = m.GetBoolean(3);
    if (IsShown()) {
        FloatText(std::to_string(damage), fire ? FireColour : Colors::White, {0, -0.2f, 0.1f});
        if (damage != 0) FlashBody(fire ? BurnFlash : Colors::White);
        if (!fire) PlaceEffect(Shock_effect, {0, 0, 0});
    }
    // The damage arrives unsigned, so it is capped to what the signed event can carry.
    DamagedEventDispatcher.Raise(Saturate<std::int32_t>(damage), healthBefore);
    ChangedEventDispatcher.Raise();
    return true;
}

bool PlayerStatsEquips::OnHealMessage(const Message& m) {
    // A heal that arrives after death is dropped and cannot bring the player back;
    // OnRevivedMessage does that.
    if (Names(m, *this) && m_Health > 0) {
        SetServerHealth(m.GetInt(2));
        ChangedEventDispatcher.Raise();
    }
    return true;
}

bool PlayerStatsEquips::OnMPMessage(const Message& m) {
    if (!Names(m, *this)) return false;
    const std::int32_t before = m_MP;
    SetMP(m.GetInt(1));
    // Compares the value after clamping, so a gain at full magic points shows nothing. The
    // optional third value can silence the effects; when absent they are shown.
    if (m_MP > before && m.GetBoolean(2, true) && IsShown()) {
        PlaySound(Heal_sound);
        PlaceEffect(MagicHeal_effect, {0, 0, -0.2f});
    }
    ChangedEventDispatcher.Raise();
    return true;
}

bool PlayerStatsEquips::OnXPMessage(const Message& m) {
    // The message holds only an amount and no name, so it is taken by the first registered player.
    if (Player1() != Ref<PlayerStatsEquips>(this)) return false;
    const std::uint32_t amount = m.GetUInt(0);
    XP = Saturate<std::uint32_t>(std::int64_t{XP} + amount);
    // One award can pay for several levels. If the next two cost 100 and 150, then 290 XP at level
    // 1 leaves 40 at level 3, with 8 new points.
    while (XP >= OtherStatInfo::NextXP(Level + 1)) {
        // The cost depends on Level, so it has to be subtracted before LevelUp raises it.
        XP -= OtherStatInfo::NextXP(Level + 1);
        Points = Saturate<std::int32_t>(std::int64_t{Points} + PointsPerLevel);
        LevelUp();
    }
    ChangedEventDispatcher.Raise();
    // At the lowest quality level the floating number is left out; the experience itself is
    // already counted.
    if (Rendering::QualityLevel() > 0) {
        InstantiateAsync(XPText_template, Placement(Position() + Vec3(0, 0, -0.15f), NoRotation))
            .Then(TheRun(), [amount](const Ref<Object>& made) {
                if (const Ref<WorldText> words = made->FindInChildren<WorldText>()) {
                    words->SetRichText(ToCommaString(amount) + "<size=80%>xp</size>");
                }
            });
    }
    return true;
}

// Raises the level and announces it, but leaves XP and Points to the loop in OnXPMessage, so
// calling it alone grants no points.
void PlayerStatsEquips::LevelUp() {
    Level = Saturate<std::uint32_t>(std::int64_t{Level} + 1);
    if (const Ref<PlayerSpecialSkills> skills = Skills()) skills->LevelUp();
    // Passes the player's object as parent with an offset from it, where PlaceEffect uses a fixed
    // place in the world.
    if (IsOnScreen(*this)) InstantiateAsync(this, LevelUp_effect, Placement(Vec3(0, -0.5f, 0), {}, TheObject()));
    PlaySound(LevelUp_sound);
    // Holds until an ability is lowered, when OnAbilityMessage clears it again.
    CanDowngrade = true;
    ChangedEventDispatcher.Raise();
}

bool PlayerStatsEquips::OnAmmunitionCountMessage(const Message& m, const char* itemType) {
    if (!Names(m, *this)) return false;
    // The count replaces the one held. Zero removes the entry instead of storing 0, so that the
    // type stops taking a slot.
    if (const std::uint32_t count = m.GetUInt(1)) {
        m_Items.Set(itemType, count);
    } else if (const std::uint32_t held = NumItems(itemType)) {
        RemoveItem(itemType, held);
    }
    ChangedEventDispatcher.Raise();
    return true;
}

bool PlayerStatsEquips::OnItemEquippedMessage(const Message& m) {
    if (!Names(m, *this)) return false;
    const std::string& item = m.GetString(1);
    if (item != AllStats::NONE) {
        // An item the tables do not know cannot be worn.
        const ItemStat* stat = AllStats::GetItemStats(ItemStat::StripUpgradesFromType(item));
        // A refused item still gives true, because the message was for this player. Taking
        // something off with NONE skips this check.
        if (!stat || Level < stat->RequiredLevel()) return true;
    }
    switch (m.GetInt(2)) {
        // The optional flag at 3 selects the second weapon; without it the first is set.
        case 0: m.GetBoolean(3, false) ? SetWeapon2(item) : SetWeapon(item); break;
        case 1: SetHelmet(item); break;
        case 2: SetShirt(item); break;
        case 3: SetPants(item); break;
        case 4: SetBoots(item); break;
        case 5: SetAccessory(item); break;
        default: break;
    }
    return true;
}

bool PlayerStatsEquips::OnItemGivenMessage(const Message& m) {
    if (Player1() != Ref<PlayerStatsEquips>(this)) return false;
    const std::string& item = m.GetString(0);
    // Passes for a type already held even when all slots are taken. Otherwise the item is not
    // added and the player sees an alert.
    if (CanHoldItems({item})) {
        GiveItem(item, 1);
        PlaySound(ItemObtained_sound);
    } else {
        PlayerUIHandler::CreateAlert("You do not have enough room in your inventory.", Refusal);
    }
    ChangedEventDispatcher.Raise();
    return true;
}

// Returns every ability to its base and refunds the points by level: level 10 gives 40, replacing
// whatever was unspent.
bool PlayerStatsEquips::OnPointsResetMessage(const Message& m) {
    if (!Names(m, *this)) return false;
    Expertise = 1;
    Defense = Strength = Archery = Artillery = Magic = Finesse = 1;
    BaseTotalHealth = START_HP;
    // Needs the base set just above. The smaller value is taken so that a skill bonus on the
    // maximum does not lift the health over 20.
    SetHealth(static_cast<std::int32_t>(std::min(FullTotalHealth(), START_HP)));
    TotalMP = 0;
    SetMP(0);
    Points = Saturate<std::int32_t>(std::int64_t{Level} * PointsPerLevel);
    return true;
}

bool PlayerStatsEquips::OnAbilityMessage(const Message& m) {
    if (!Names(m, *this)) return false;
    const std::int32_t change = m.GetBoolean(2) ? 1 : -1;
    const auto add = [change](std::uint32_t& field, std::int32_t step) {
        // Calculated in signed 64 bits, so that lowering an ability at 0 does not wrap the
        // unsigned field.
        field = Saturate<std::uint32_t>(std::int64_t{field} + std::int64_t{change} * step);
    };
    switch (static_cast<SkillType>(m.GetByte(1))) {
        case SkillType::Health:
            // The dead gain no health, only a new maximum. While StoredHealth waits, the step
            // starts from it because m_Health may be clamped: with 115 stored and 100 shown, a
            // raise remembers 120.
            if (m_Health > 0)
                SetServerHealth(std::int64_t{StoredHealth.value_or(m_Health)} + std::int64_t{change} * HealthPerPoint);
            add(BaseTotalHealth, HealthPerPoint);
            break;
        case SkillType::MagicPoints:
            SetMP(Saturate<std::int32_t>(std::int64_t{m_MP} + std::int64_t{change} * MPPerPoint));
            add(TotalMP, MPPerPoint);
            break;
        case SkillType::Expertise: add(Expertise, 1); break;
        case SkillType::Defense: add(Defense, 1); break;
        case SkillType::Strength: add(Strength, 1); break;
        case SkillType::Archery: add(Archery, 1); break;
        case SkillType::Artillery: add(Artillery, 1); break;
        case SkillType::Magic: add(Magic, 1); break;
        case SkillType::Finesse: add(Finesse, 1); break;
        default: break;
    }
    // Raising an ability spends a point and lowering it gives one back.
    Points = Saturate<std::int32_t>(std::int64_t{Points} - change);
    if (change < 0) CanDowngrade = false;
    ChangedEventDispatcher.Raise();
    return true;
}

bool PlayerStatsEquips::OnMoreItemsMessage(const Message&) {
    if (Player1() != Ref<PlayerStatsEquips>(this)) return false;
    MaxItemTypes = Wrap<std::uint8_t>(MaxItemTypes + ItemTypesPerPurchase);
    return true;
}

bool PlayerStatsEquips::OnMissOrReflectMessage(const Message& m, bool reflect) {
    // Purely visual, so a player who is off screen needs nothing done.
    if (!Names(m, *this) || !IsShown()) return false;
    constexpr float MissSize = 4, ReflectSize = 3.5f;
    if (reflect) {
        FloatText("reflect", ReflectColour, {0, 0, -0.1f}, 1, ReflectSize);
        InstantiateAsync(Reflect_effect, Placement(Position()));
    } else {
        FloatText("missed", Colors::White, {0, 0, -0.1f}, 1, MissSize);
    }
    return false;
}

bool PlayerStatsEquips::OnCosmeticMessage(const Message& m) {
    if (!Names(m, *this)) return false;
    const Bytes& looks = m.GetByteArray(1);
    // Fewer than 6 bytes leave the looks unchanged, though the message still counts as handled.
    if (looks.size() >= 6) SetLooks(looks);
    return true;
}

// Asks for the largest possible health and lets the clamp find the maximum. With 100 now and 120
// once the skill levels arrive, the player has 100 and later 120.
bool PlayerStatsEquips::OnRevivedMessage(const Message& m) {
    if (!Names(m, *this)) return false;
    // Full, also by the maximum that the skill levels may still raise.
    SetServerHealth(std::numeric_limits<std::int32_t>::max());
    SetMP(Saturate<std::int32_t>(TotalMP));
    ChangedEventDispatcher.Raise();
    return true;
}

}  // namespace vh
