/*
 * Shows a flat character from the front or the back. Turning to the back swaps the sprites,
 * rotates the doll half a turn and mirrors its x scale. OnFrame picks the view from the movement
 * input, and other code can turn the doll through FaceLocation or SetFacingDir. OnLateFrame then
 * sets the depths that the view needs. The front view rests on the positions that OnCreate
 * recorded, so these must be read before the first turn.
 */
#include "player/looks/player_front_back_controller.h"

#include "core/helpers/sprite_getter.h"
#include "core/items/weapon_stat.h"
#include "core/main.h"
#include "core/stats/all_stats.h"
#include "engine/base/text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "player/movement/basic_walk_mover.h"

namespace vh {

namespace {

// Distances in depth. A smaller world z is nearer to the viewer, so "ahead" offsets are
// subtracted.
constexpr float HatAheadOfHead = 0.01f;
constexpr float HairBehindHat = 0.005f;
constexpr float LeftSleeveAhead = 0.01f, RightSleeveAhead = 0.02f;
constexpr float ShieldAhead = 0.05f;
/// How far the stick must lean away or toward the viewer to turn the doll.
constexpr float TurningLean = 0.25f;

/// The name of the sprite a renderer shows, without the folder prefix and "(Clone)"; empty for none.
std::string PlainSpriteName(const SpriteRenderer* renderer) {
    if (!renderer || !renderer->Sprite) return {};
    return SpriteGetter::StripEquipSpriteFolderPrefix(ReplaceAll(renderer->Sprite->Name(), "(Clone)", ""));
}

// Text without the ending comes back unchanged, so a name that never had a " back" form can be
// passed too.
std::string WithoutEnding(const std::string& text, std::string_view ending) {
    return text.ends_with(ending) ? text.substr(0, text.size() - ending.size()) : text;
}

void SetWorldDepth(SpriteRenderer* part, float z) {
    if (!part) return;
    Vec3 position = part->Position();
    position.z = z;
    part->SetPosition(position);
}

void SetDepthFrom(SpriteRenderer* part, const SpriteRenderer* reference, float offset) {
    // Works in world space because the half turn of the back view reverses local z; a negative
    // offset means nearer in both views.
    if (part && reference) SetWorldDepth(part, reference->Position().z + offset);
}

void SetLocalDepth(SpriteRenderer* part, float z) {
    if (!part) return;
    Vec3 position = part->LocalPosition();
    position.z = z;
    part->SetLocalPosition(position);
}

void Show(SpriteRenderer* part, const std::string& spriteName) {
    // The result is assigned even when no sprite was found, which leaves the part empty.
    // ShowIfThere keeps the old sprite instead.
    if (part) part->Sprite = Main::GetEquipSprite(spriteName);
}

/// Shows the sprite only when there is one.
void ShowIfThere(SpriteRenderer* part, const std::string& spriteName) {
    if (!part) return;
    if (Asset<Sprite> sprite = Main::GetEquipSprite(spriteName)) part->Sprite = sprite;
}

}  // namespace

VH_DESCRIBE(PlayerFrontBackController, Component, HeadTop, HeadBottom, Hat, Torso, RightArm, RightArmShirt,
            RightArmWeapon, LeftArm, LeftArmShirt, LeftArmWeapon, Hair, LeftFoot, RightFoot, LeftLeg, RightLeg)

std::array<SpriteRenderer*, 12> PlayerFrontBackController::ReorderedParts() const {
    // The order matters: FrontDepths uses the same indices, and NudgeShield reads entry 6, the
    // left arm's weapon.
    return {HeadTop.Pointer(),        Torso.Pointer(),   RightArm.Pointer(),      RightArmShirt.Pointer(),
            RightArmWeapon.Pointer(), LeftArm.Pointer(), LeftArmWeapon.Pointer(), LeftFoot.Pointer(),
            RightFoot.Pointer(),      LeftLeg.Pointer(), RightLeg.Pointer(),      LeftArmShirt.Pointer()};
}

void PlayerFrontBackController::OnCreate() {
    if (Hat) HatOriginalFrontPos = Hat->LocalPosition();
    const auto parts = ReorderedParts();
    // A missing part gets 0 as a placeholder, which is never applied because SetLocalDepth skips
    // null.
    for (std::size_t i = 0; i < parts.size(); ++i) FrontDepths[i] = parts[i] ? parts[i]->LocalPosition().z : 0;
}

void PlayerFrontBackController::OnStart() {
    InputReader = Get<InputPresser>();
    WalkMover = Get<BasicWalkMover>();
    // Read once at the start and put before both arm names at later turns.
    HandTypePrefix = LeftArm && LeftArm->Sprite && Contains(LeftArm->Sprite->Name(), "alien") ? "alien " : "";
}

bool PlayerFrontBackController::FacingRight() const {
    const float scaleX = Scale().x;
    // In the back view the half turn already mirrors the doll, so there a scale of -1 looks right.
    return (My_FacingDir == FacingDirection::Front && scaleX == 1) ||
           (My_FacingDir == FacingDirection::Back && scaleX == -1);
}

void PlayerFrontBackController::FaceLocation(Vec3 point) {
    const bool toTheRight = point.x > Position().x;
    const bool front = My_FacingDir == FacingDirection::Front;
    // The scale is chosen for the current view, since SetFacingDir flips it if the view changes.
    // From the front, a point to the right and farther away gives 1, then the turn makes it -1,
    // which is facing right in the back view. An equal x counts as left, an equal z as front.
    SetScaleX(toTheRight == front ? 1.f : -1.f);
    SetFacingDir(point.z > Position().z ? FacingDirection::Back : FacingDirection::Front);
}

void PlayerFrontBackController::SetControlDirectionForMoveInput(bool value) { m_SetDirectionForMoveInput = value; }

void PlayerFrontBackController::SetFacingDir(FacingDirection value) {
    // Needed for more than speed: the scale flip below would mirror the doll on a repeated call.
    if (value == My_FacingDir) return;
    if (Main::RequiredAssetsLoaded()) SwapSprites(value);
    if (value == FacingDirection::Front) RestoreFrontDepths();
    // Undoes the mirroring of the half turn, so the character keeps facing the same side.
    SetScaleX(-Scale().x);
    // The sleeves follow the arms, so this comes after the rotation and after RestoreFrontDepths,
    // which writes both arms and sleeves.
    SetDepthFrom(LeftArmShirt.Pointer(), LeftArm.Pointer(), -LeftSleeveAhead);
    SetDepthFrom(RightArmShirt.Pointer(), RightArm.Pointer(), -RightSleeveAhead);
    if (Hat) SetLocalDepth(Hair.Pointer(), Hat->LocalPosition().z + HairBehindHat);
    My_FacingDir = value;
}

void PlayerFrontBackController::SwapSprites(FacingDirection value) {
    // A hidden hat yields an empty name, and its sprite is then left alone.
    const bool hatShown = Hat && Hat->IsActiveSelf();
    const std::string hatName = hatShown ? PlainSpriteName(Hat.Pointer()) : std::string();
    const std::string torsoName = PlainSpriteName(Torso.Pointer());
    const std::vector<std::string> headWords = Split(PlainSpriteName(HeadTop.Pointer()), ' ');
    // The last word of names such as "player head upper front foo" is the head type, in either
    // view. A head type must therefore be a single word.
    const std::string& headType = headWords.back();
    const std::string hairName = PlainSpriteName(Hair.Pointer());
    // The longer ending goes first: "curly hair back" and "curly hair" both become "curly". No
    // hair sprite at all counts as "bald".
    const std::string hairStyle =
        hairName.empty() ? "bald" : WithoutEnding(WithoutEnding(hairName, " hair back"), " hair");

    if (value == FacingDirection::Front) {
        SetRotation(NoRotation);
        Show(HeadTop.Pointer(), "player head upper front " + headType);
        Show(HeadBottom.Pointer(), "player head lower front " + headType);
        Show(LeftArm.Pointer(), HandTypePrefix + "left arm");
        Show(RightArm.Pointer(), HandTypePrefix + "right arm");
        Show(Hair.Pointer(), hairStyle + " hair");
        if (!hatName.empty()) Show(Hat.Pointer(), WithoutEnding(hatName, " back"));
        if (!torsoName.empty()) Show(Torso.Pointer(), WithoutEnding(torsoName, " back"));
        // The back view shifts the hat relative to the head, so the recorded position is put back.
        if (Hat) Hat->SetLocalPosition(HatOriginalFrontPos);
    } else {
        SetAngles({0, 180, 0});
        Show(HeadTop.Pointer(), "player head upper back " + headType);
        Show(HeadBottom.Pointer(), "player head lower back " + headType);
        // Seen from behind, the arms trade pictures: the left renderer shows the right arm.
        Show(LeftArm.Pointer(), HandTypePrefix + "right arm");
        Show(RightArm.Pointer(), HandTypePrefix + "left arm");
        // Hair, hats and torsos without a back picture keep their front one.
        ShowIfThere(Hair.Pointer(), hairStyle + " hair back");
        if (!hatName.empty()) ShowIfThere(Hat.Pointer(), hatName + " back");
        if (!torsoName.empty()) ShowIfThere(Torso.Pointer(), torsoName + " back");
        // Uses world positions, so it has to follow the rotation above.
        SetDepthFrom(Hat.Pointer(), HeadTop.Pointer(), -HatAheadOfHead);
    }
}

void PlayerFrontBackController::RestoreFrontDepths() {
    const auto parts = ReorderedParts();
    for (std::size_t i = 0; i < parts.size(); ++i) SetLocalDepth(parts[i], FrontDepths[i]);
}

// The upper head stands for the whole doll; without it the object's own position on screen
// decides.
bool PlayerFrontBackController::IsDrawn() const { return HeadTop ? HeadTop->IsVisible() : IsOnScreen(*this); }

void PlayerFrontBackController::OnFrame() {
    // A mover that is switched off, as while climbing, moves nothing, so its input turns nothing either.
    if (!m_SetDirectionForMoveInput || !InputReader || !WalkMover || !WalkMover->IsEnabled() || !WalkMover->CanMove ||
        !IsDrawn()) {
        return;
    }
    const float lean = InputReader->MovementValue().y;
    // A lean from -0.25 to 0.25 keeps the current view, so walking sideways does not turn the
    // doll.
    if (lean > TurningLean) SetFacingDir(FacingDirection::Back);
    if (lean < -TurningLean) SetFacingDir(FacingDirection::Front);
}

void PlayerFrontBackController::OnLateFrame() {
    if (!IsDrawn()) return;
    if (My_FacingDir == FacingDirection::Back) {
        // Needs no item stats, unlike the shield, whose weapon is looked up in them.
        ReorderBackView();
    } else if (AllStats::AreAllStatsLoaded()) {
        NudgeShield();
    }
}

void PlayerFrontBackController::ReorderBackView() {
    // Parts are placed in a chain, so a reference must be set before what hangs on it. With the
    // lower head at 0, the torso lands at 0.015, the right arm at -0.025 with its sleeve at
    // -0.035, and the left arm at 0.095, behind the torso, with its weapon at 0.115.
    SetDepthFrom(HeadTop.Pointer(), HeadBottom.Pointer(), -0.01f);
    SetDepthFrom(Torso.Pointer(), HeadBottom.Pointer(), 0.015f);
    SetDepthFrom(RightArm.Pointer(), Torso.Pointer(), -0.04f);
    SetDepthFrom(RightArmShirt.Pointer(), RightArm.Pointer(), -0.01f);
    SetDepthFrom(RightArmWeapon.Pointer(), RightArm.Pointer(), 0.01f);
    SetDepthFrom(LeftArm.Pointer(), Torso.Pointer(), 0.08f);
    SetDepthFrom(LeftArmWeapon.Pointer(), LeftArm.Pointer(), 0.02f);
    // The sign is opposite to the one in SetFacingDir: after the half turn a smaller local z lies
    // farther from the viewer, so the hair stays behind the hat.
    if (Hat) SetLocalDepth(Hair.Pointer(), Hat->LocalPosition().z - HairBehindHat);
    for (SpriteRenderer* foot : {LeftFoot.Pointer(), RightFoot.Pointer()}) {
        // Feet are placed against their own parent rather than the torso, and a foot without a
        // parent is left where it is.
        if (foot && foot->Parent()) SetWorldDepth(foot, foot->Parent()->Position().z + 0.01f);
    }
    SetDepthFrom(LeftLeg.Pointer(), Torso.Pointer(), 0.021f);
    SetDepthFrom(RightLeg.Pointer(), Torso.Pointer(), 0.02f);
}

void PlayerFrontBackController::NudgeShield() {
    SpriteRenderer* weapon = LeftArmWeapon.Pointer();
    if (!weapon) return;
    // From its rest depth each frame, so that it never drifts.
    SetLocalDepth(weapon, FrontDepths[6]);
    const auto* stat = AllStats::GetItemStats<WeaponStat>(PlainSpriteName(weapon));
    // A left-hand weapon with any defense counts as a shield and comes 0.05 nearer. One without
    // stats or defense stays at its rest depth.
    if (stat && stat->Defense != 0) SetWorldDepth(weapon, weapon->Position().z - ShieldAhead);
}

}  // namespace vh
