#pragma once

#include <unordered_map>

#include "engine/base/text.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace vh {

class PlayerOtherData;

/// A component that derives from this turns the cursor into a question mark over its object's colliders.
class CursorTarget {
protected:
    ~CursorTarget() = default;
};

/// On the main camera of every scene. The first of a run loads what all scenes need; each applies the quality level and
/// keeps the cursor right.
class Main final : public Component {
public:
    static bool RequiredAssetsLoaded() { return Required->Loaded; }
    /// From 0 to 1.
    static float RequiredAssetsLoadPercent() { return RequiredAssetsLoadOperation->Progress(); }
    /// Raised once in a run, so test `RequiredAssetsLoaded` first.
    static inline RunLocal<Event<>> RequiredAssetsLoadedDispatcher;

    /// With or without its folder prefix. Null when there is none, or the sheet is not in yet.
    static Asset<Sprite> GetEquipSprite(std::string_view spriteName);

    // Shown on the pictures of upgraded items; null until loaded.
    static Asset<Sprite> SharpenUIWeaponIcon() { return Required->SharpenIcon; }
    static Asset<Sprite> FireUIWeaponIcon() { return Required->FireIcon; }
    static Asset<Sprite> PoisonUIWeaponIcon() { return Required->PoisonIcon; }
    static Asset<Sprite> ElectricUIWeaponIcon() { return Required->ElectricIcon; }
    static Asset<Sprite> IceUIIcon() { return Required->IceIcon; }

    /// Whether a player's hit on another player counts: in an area that allows fights, on someone else who is alive
    /// and of no guild or of another guild.
    static bool WillPVPHit(const PlayerOtherData& attacker, const PlayerOtherData& defender);
    /// Whether a player's hit on an object counts: always on an enemy, on a player as `WillPVPHit` says, else never.
    static bool ShouldHitObject(const PlayerOtherData& attacker, const Node& defender);

    /// Where a player who dies in this scene comes back to life.
    std::uint32_t RespawnArea() const { return My_RespawnArea; }

    void Describe(Members& members) override;

private:
    using SpritesByName = std::unordered_map<std::string, Asset<Sprite>, TextHash, std::equal_to<>>;

    struct RequiredAssets {
        SpritesByName EquipSprites;
        Asset<Sprite> SharpenIcon, FireIcon, PoisonIcon, ElectricIcon, IceIcon;
        bool Loaded = false;
    };
    struct IconLoad {
        AssetReference<Sprite> Source;
        Asset<Sprite> RequiredAssets::*Target;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnQualityChanged(int qualityLevel);
    bool IsPointerOverCursorTarget();

    static Routine LoadRequiredAssets(std::string equipsLabel, std::vector<IconLoad> icons);
    static SpritesByName ByPlainName(const std::vector<Asset<Sprite>>& sheet);

    static inline RunLocal<RequiredAssets> Required;
    static inline RunLocal<Operation<std::vector<Asset<Template>>>> RequiredAssetsLoadOperation;
    static inline RunLocal<Resolution> DefaultRes;

    std::uint32_t My_RespawnArea = 5;
    /// The label of the sprites that make up the equipment sheet.
    std::string Equips_asset = "Equips";
    AssetReference<Sprite> SharpenIcon_asset = "sharpen icon", FlameIcon_asset = "flame icon";
    AssetReference<Sprite> PoisonIcon_asset = "poison icon", ElectricIcon_asset = "electric icon";
    AssetReference<Sprite> IceIcon_asset = "ice icon";
    AssetReference<Texture> NormalCursor_texture = "normal cursor";
    AssetReference<Texture> QuestionMarkCursor_texture = "question mark cursor";

    Ref<Camera> TheCamera;
    Asset<Texture> NormalCursor, QuestionMarkCursor;
    /// Kept between frames, so that looking under the pointer allocates nothing.
    std::vector<RayHit> PointerHits;
};

}  // namespace vh
