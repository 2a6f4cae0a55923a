/*
 * Loads the assets that every scene shares, once in a run, and lets the camera of each scene
 * follow the quality level and choose the cursor. OnCreate starts the load and hands it to a
 * routine owned by the run, which fills the run-wide `Required` and then raises the loaded event.
 * OnStart finds the camera and applies the current quality, and OnFrame picks the cursor from what
 * lies under the pointer. GetEquipSprite reads the sheet that the routine has filled.
 */
#include "core/main.h"

#include "core/helpers/sprite_getter.h"
#include "engine/base/lists.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/rendering.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"

namespace vh {
namespace {

constexpr int HalfResolutionQuality = 0;
constexpr int PostProcessingQuality = 4;
constexpr float PointerReach = 99999;

}  // namespace

VH_DESCRIBE(Main, Component, My_RespawnArea, Equips_asset, SharpenIcon_asset, FlameIcon_asset, PoisonIcon_asset,
            ElectricIcon_asset, IceIcon_asset, NormalCursor_texture, QuestionMarkCursor_texture)

Asset<Sprite> Main::GetEquipSprite(std::string_view spriteName) {
    const SpritesByName& sprites = Required->EquipSprites;
    auto found = sprites.find(spriteName);
    // The keys are stored without their folder prefix, so a prefixed name misses at first and is
    // found once stripped.
    if (found == sprites.end()) found = sprites.find(SpriteGetter::StripEquipSpriteFolderPrefix(spriteName));
    return found == sprites.end() ? nullptr : found->second;
}

void Main::OnCreate() {
    // A valid operation means that an earlier scene of this run has begun the load. Returning here
    // also keeps `DefaultRes` at the first resolution; reading it again after a quality change
    // could store the halved one.
    if (RequiredAssetsLoadOperation->IsValid()) return;
    *DefaultRes = Screen::CurrentResolution();
    *RequiredAssetsLoadOperation = Assets::LoadLabelled<Template>("Mandatory");
    // The first scene may be gone long before the load ends.
    TheRun()->Run(LoadRequiredAssets(Equips_asset, {{SharpenIcon_asset, &RequiredAssets::SharpenIcon},
                                                    {FlameIcon_asset, &RequiredAssets::FireIcon},
                                                    {PoisonIcon_asset, &RequiredAssets::PoisonIcon},
                                                    {ElectricIcon_asset, &RequiredAssets::ElectricIcon},
                                                    {IceIcon_asset, &RequiredAssets::IceIcon}}));
}

// Static and with arguments by value, because the routine can outlive the component that started
// it. If the mandatory templates or the sheet fail, it ends with `Loaded` still false and the
// event never raised; a failed icon just stays null.
Routine Main::LoadRequiredAssets(std::string equipsLabel, std::vector<IconLoad> icons) {
    // Nothing here needs another part, so all of it loads side by side, and the sign-in waits for the longest.
    const auto sheet = Assets::LoadLabelled<Sprite>(equipsLabel);
    std::vector<Operation<Asset<Sprite>>> iconLoads;
    iconLoads.reserve(icons.size());
    // Starts every icon before the first wait; loading inside the later loop would make them run
    // one after another.
    for (const IconLoad& icon : icons) iconLoads.push_back(icon.Source.Load());

    co_await RequiredAssetsLoadOperation->Done();
    if (!RequiredAssetsLoadOperation->Succeeded()) co_return;
    co_await sheet.Done();
    if (!sheet.Succeeded()) co_return;
    Required->EquipSprites = ByPlainName(sheet.Result());

    for (std::size_t i = 0; i < icons.size(); ++i) {
        const Operation<Asset<Sprite>> load = iconLoads[i];
        co_await load.Done();
        if (load.Succeeded()) (*Required).*icons[i].Target = load.Result();
    }
    // Set before the event, so a listener that tests `RequiredAssetsLoaded` sees true. The
    // listeners are dropped afterwards, as there is no second raise.
    Required->Loaded = true;
    RequiredAssetsLoadedDispatcher->Raise();
    RequiredAssetsLoadedDispatcher->Clear();
}

Main::SpritesByName Main::ByPlainName(const std::vector<Asset<Sprite>>& sheet) {
    SpritesByName sprites;
    for (const Asset<Sprite>& sprite : sheet) {
        // `emplace` keeps the first entry on a clash. Two sprites that differ only by folder would
        // hide one another, so that throws.
        const auto [first, added] = sprites.emplace(SpriteGetter::StripEquipSpriteFolderPrefix(sprite->Name()), sprite);
        if (!added)
            throw GameError("The equipment sprites \"{}\" and \"{}\" share a name.", first->second->Name(),
                            sprite->Name());
    }
    return sprites;
}

void Main::OnStart() {
    // The camera must be found before the quality handler runs, since the handler writes to it.
    TheCamera = Require<Camera>();
    Rendering::QualityChangedDispatcher->Add(this, &Main::OnQualityChanged);
    // Applies the level already in force, without waiting for a change.
    OnQualityChanged(Rendering::QualityLevel());
    if (NormalCursor_texture) NormalCursor = Assets::Get<Texture>(NormalCursor_texture.Address);
    if (QuestionMarkCursor_texture) QuestionMarkCursor = Assets::Get<Texture>(QuestionMarkCursor_texture.Address);
}

void Main::OnQualityChanged(int qualityLevel) {
    if (qualityLevel >= PostProcessingQuality) {
        TheCamera->PostProcessing = true;
    } else if (Contains(Scenes::Active()->Name(), "Flashback")) {
        // A flashback's colour grade tells the player that this is the past, so it stays.
        TheCamera->AntiAliasing = AntiAliasingMode::None;
    } else {
        TheCamera->PostProcessing = false;
    }
    // Works from the stored default, so repeated changes do not add up: 1920 by 1080 becomes 960
    // by 540 at the lowest level and returns in full at any other.
    const int divisor = qualityLevel == HalfResolutionQuality ? 2 : 1;
    Screen::SetResolution(DefaultRes->Width / divisor, DefaultRes->Height / divisor, true);
}

void Main::OnFrame() {
    // Returning early leaves the cursor as it was last set, for instance while the pointer is over
    // the interface.
    if (!TheCamera || !Input::HasMouse() || Ui::IsPointerOver()) return;
    Screen::SetCursor(IsPointerOverCursorTarget() ? QuestionMarkCursor : NormalCursor);
}

bool Main::IsPointerOverCursorTarget() {
    const Ray ray = TheCamera->ScreenPointToRay(Input::MousePosition());
    Physics::RaycastAll(ray, PointerReach, QueryFilter::WithTriggers(), PointerHits);
    // Every hit along the ray counts and not just the nearest, so a target behind another collider
    // still changes the cursor. Trigger colliders are included.
    return AnyOf(PointerHits, [](const RayHit& hit) { return hit.Other->Has<CursorTarget>(); });
}

}  // namespace vh
