/*
 * Spreads an electric hit from the one struck to others within reach, drawing bolts wherever it
 * runs but sending reports only where a network service is present. From an enemy it makes two
 * passes, first through the air by distance and then through the water, with one list of chained
 * objects shared between them so that none is reported twice. From a player there is only the air
 * pass, and each reached player's own service does the reporting. Bolts and the water's crackle
 * appear once their templates have loaded.
 */
#include "combat/effects/electricity.h"

#include <algorithm>

#include "core/asset_loader_extensions.h"
#include "enemies/enemy_info.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/water_volume.h"
#include "engine/render/light.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite_renderer.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr int LightQuality = 5, WaterPlaneQuality = 2;
constexpr Color LightColour{0.45f, 0.91f, 1, 1};
constexpr float LightRange = 7;
constexpr double LightSeconds = 0.3;
constexpr const char* WaterPlaneName = "electric plane";
/// The plane's drawing covers a tenth of a unit-scaled volume in three parts.
constexpr float WaterPlaneSpan = 10.0f / 3;
constexpr float WaterPlaneRate = 8.6f, WaterPlaneHearing = 11;

/// Loaded the first time a chain is drawn, and kept for the run.
RunLocal<Operation<Asset<Template>>> ChainTemplate;

void SendChain(const Ref<NetworkService>& service, const char* type, const std::string& name, bool isPrimary,
               bool whipTipHit) {
    Message report(type, name, isPrimary);
    // The third value is added only when set, so a plain chain goes out with two.
    if (whipTipHit) report.Add(true);
    service->Send(report);
}

void LightUp(Vec3 at, std::size_t struck) {
    const Ref<Object> glow = Object::Create("electric chain light", Placement(at));
    const Ref<Light> light = glow->Add<Light>();
    light->Tint = LightColour;
    light->Range = LightRange;
    // Brightness follows the count, which includes the one first struck: an enemy and two
    // neighbours give 3.
    light->Intensity = static_cast<float>(struck);
    glow->DestroyObject(LightSeconds);
}

/// Makes the water's whole surface crackle for a moment.
void ElectrifyWater(const Ref<WaterVolume>& water, Vec3 at) {
    // A plane that is still there under this name keeps a second from being laid over it.
    if (Rendering::QualityLevel() < WaterPlaneQuality || Object::Find(WaterPlaneName)) return;
    const Ref<Scene> scene = Scenes::Active();
    InstantiateAsync("Electric plane", Placement(at, NoRotation))
        .Then(scene.Pointer(), [water](const Ref<Object>& plane) {
            // Loading takes time, and the water may be gone by the time the plane arrives.
            if (!water) return;
            plane->SetName(WaterPlaneName);
            plane->SetPosition(water->Position() + Vec3(0, 0.1f, 0));
            const Vec3 size = water->WorldScale();
            // A volume scaled 3 by 6 gives a = 10 and b = 20, hence a rate of 200 * 8.6 = 1720 and
            // a hearing distance of 200 / 11, about 18.
            const float a = WaterPlaneSpan * size.x, b = WaterPlaneSpan * size.z;
            if (const Ref<ParticleSystem> sparks = plane->FindInChildren<ParticleSystem>()) {
                sparks->SetAngles({90, 0, 0});
                sparks->Loop = false;
                sparks->DestroyWhenDone = true;
                sparks->ShapeScale = {a, b, b};
                sparks->Rate = a * b * WaterPlaneRate;
            }
            if (const Ref<AudioSource> hum = plane->FindInChildren<AudioSource>())
                hum->MaxDistance = a * b / WaterPlaneHearing;
        });
}

}  // namespace

void Electricity::CheckForElectricChain(const PlayerStatsEquips& player, const EnemyInfo& enemy, bool isPrimary,
                                        bool whipTipHit) {
    const Ref<NetworkService> service = player.Get<NetworkService>();
    const Ref<Object> struck = enemy.TheObject();
    // Starts with the struck enemy, so that the water pass leaves it out and a size above 1 means
    // that a neighbour was reached.
    std::vector<Ref<Object>> chained{struck};
    for (const Ref<Object>& other : Object::FindAllWithTag("Enemy")) {
        if (other == struck || Distance(other->Position(), struck->Position()) >= CHAINING_DISTANCE) continue;
        chained.push_back(other);
        if (service) SendChain(service, "eChain", other->Name(), isPrimary, whipTipHit);
        CreateChain(struck->Position(), other->Position());
    }
    // Lit before the water pass, so that only enemies reached through the air add to the
    // brightness.
    if (chained.size() > 1 && Rendering::QualityLevel() >= LightQuality) LightUp(struck->Position(), chained.size());

    const Ref<Collider> body = struck->Get<Collider>();
    const Ref<WaterVolume> water = body ? body->Water() : nullptr;
    if (!water) return;
    // This pass draws no bolts, so without a service there is nothing to do. The list grows as it
    // goes, as an enemy with several colliders in the water would otherwise be reported for each.
    if (service) {
        for (const Ref<Collider>& inside : water->CollidersInside()) {
            const Ref<Object> other = inside->TheObject();
            if (!other->HasTag("Enemy") || std::find(chained.begin(), chained.end(), other) != chained.end()) continue;
            chained.push_back(other);
            // Always with the whip-tip flag, unlike a chain through the air.
            service->Send("eChain", other->Name(), isPrimary, whipTipHit);
        }
    }
    ElectrifyWater(water, struck->Position());
}

void Electricity::CheckForElectricChain(const PlayerStatsEquips& attacker, const PlayerStatsEquips& defender,
                                        bool isPrimary, bool whipTipHit) {
    const Ref<PlayerOtherData> attackerData = attacker.Get<PlayerOtherData>();
    const std::string guild = attackerData ? attackerData->Guild() : std::string();
    for (const Ref<PlayerStatsEquips>& other : PlayerStatsEquips::AllPlayers()) {
        if (!other || other->Health() <= 0 || other.Pointer() == &defender || other.Pointer() == &attacker) continue;
        const Ref<PlayerOtherData> otherData = other->Get<PlayerOtherData>();
        if (otherData && otherData->IsInSameGuild(guild)) continue;
        if (Distance(other->Position(), defender.Position()) >= CHAINING_DISTANCE) continue;
        CreateChain(defender.Position(), other->Position());
        if (const Ref<NetworkService> service = other->Get<NetworkService>())
            SendChain(service, "pChain", attacker.Name(), isPrimary, whipTipHit);
    }
}

void Electricity::CreateChain(Vec3 startPos, Vec3 endPos) {
    // Later calls wait on the same operation, so bolts asked for during the load are drawn when it
    // ends.
    if (!ChainTemplate->IsValid()) *ChainTemplate = Assets::Load<Template>("Electricity Chain");
    const Ref<Scene> scene = Scenes::Active();
    ChainTemplate->Then(scene.Pointer(), [startPos, endPos](const Asset<Template>& original) {
        const Ref<Object> chain = Instantiate(original, Placement(startPos, NoRotation));
        if (const Ref<SpriteRenderer> bolt = chain->FindInChildren<SpriteRenderer>())
            bolt->SetSize({Distance(startPos, endPos), bolt->Size().y});
        // Two equal points give no direction to look in, so the chain keeps its unrotated
        // placement.
        if (Distance(startPos, endPos) > 0) chain->SetRotation(LookRotation(endPos - startPos));
    });
}

}  // namespace vh
