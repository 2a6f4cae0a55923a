#include "screens/items/whip_ui_item.h"

#include "core/helpers/sprite_getter.h"
#include "core/helpers/utils.h"
#include "core/items/weapon_stat.h"
#include "core/main.h"
#include "core/stats/all_stats.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/render/shapes/spline_sprite.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "screens/items/ui_item.h"

namespace vh {
namespace {

/// Far from anything of the world, so that the camera sees the whip alone.
constexpr Vec3 StudioPosition{2000, 2000, 2000};
constexpr Vec3 CameraPosition{1999.1f, 2000.15f, 1999};
constexpr float CameraSize = 1.15f;
constexpr int SnapshotSide = 185;
/// Where the grip lies in the snapshot.
constexpr Vec2 SnapshotPivot{0.46f, 0.23f};
/// A picture that brings its own pivot holds the whip a little lower than the grip.
constexpr Vec2 PictureWhipPivot{0.46f, 0.25f};

bool IsWhip(const std::string& name) {
    const auto* weapon = AllStats::GetItemStats<WeaponStat>(name);
    return weapon && weapon->WeaponClass() == WeaponStat::ClassType::WhipMaster;
}

}  // namespace

VH_DESCRIBE(WhipUIItem, Component, Whip_template)

void WhipUIItem::OnCreate() {
    Item = Require<UIItem>();
    TheImage = Require<UiImage>();
    Item->ItemChangedDispatcher.Add(this, &WhipUIItem::OnItemChanged);
}

void WhipUIItem::OnItemChanged() {
    const Asset<Sprite> sprite = TheImage->Sprite;
    // Only a sprite of the equipment sheet: the snapshot that this sets never starts the work again.
    if (!sprite || Main::GetEquipSprite(sprite->Name()) != sprite) return;
    WhipSnapshot.reset();
    const std::string name = SpriteGetter::StripEquipSpriteFolderPrefix(sprite->Name());
    if (!IsWhip(name) || !Whip_template) return;

    const Ref<Object> whip = Instantiate(Whip_template, Placement(StudioPosition, Quat(1, 0, 0, 0)));
    if (const Ref<SplineSprite> bent = whip->FindInChildren<SplineSprite>()) bent->Sprite = Main::GetEquipSprite(name);
    RenderTarget target(SnapshotSide, SnapshotSide);
    const Ref<Object> cameraObject = Object::Create("snapshot cam", Placement(CameraPosition));
    const Ref<Camera> camera = cameraObject->Add<Camera>();
    camera->SetEnabled(false);  // it draws only when asked, never to the screen
    camera->Size = CameraSize;
    camera->Slant = Vec2(0);
    camera->Background = Colors::Clear;
    camera->Shadows = false;
    camera->Render(target);
    WhipSnapshot = Utils::ToTexture2D(target);

    TheImage->Sprite = Sprite::Create(WhipSnapshot, SnapshotPivot, name);
    TheImage->UseSpriteSize();
    whip->SetActive(false);
    whip->DestroyObject();
    cameraObject->SetActive(false);
    cameraObject->DestroyObject();
    if (Item->SetPivotOnSpriteChange) TheImage->TheRect()->SetPivot(PictureWhipPivot);
}

}  // namespace vh
