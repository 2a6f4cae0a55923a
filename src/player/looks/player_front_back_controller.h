#pragma once

#include <string>

#include <array>
#include "engine/scene/component.h"

namespace vh {

class BasicWalkMover;
class InputPresser;
class SpriteRenderer;

/// Turns a humanoid doll's front or back to the viewer and keeps the depth order of its parts right from either side.
/// Left and right stay as they were on screen: turning mirrors the doll as well as rotating it.
class PlayerFrontBackController final : public Component {
public:
    enum class FacingDirection { Front, Back };

    FacingDirection FacingDir() const { return My_FacingDir; }
    void SetFacingDir(FacingDirection value);
    /// Whether the doll looks toward greater x on screen.
    bool FacingRight() const;
    /// Faces sideways toward the point, and away when it lies deeper than the doll.
    void FaceLocation(Vec3 point);
    /// Whether the doll turns with its movement input; aiming switches it off.
    bool ControlDirectionForMoveInput() const { return m_SetDirectionForMoveInput; }
    void SetControlDirectionForMoveInput(bool value);

    void Describe(Members& members) override;

    Ref<SpriteRenderer> HeadTop, HeadBottom, Hat, Torso, RightArm, RightArmShirt, RightArmWeapon, LeftArm, LeftArmShirt,
        LeftArmWeapon, Hair, LeftFoot, RightFoot, LeftLeg, RightLeg;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    /// Whether the head is drawn; invisible dolls neither turn with movement nor re-order their parts.
    bool IsDrawn() const;
    /// The parts whose depth the back view changes, and their depths in the front view.
    std::array<SpriteRenderer*, 12> ReorderedParts() const;
    void ReorderBackView();
    void RestoreFrontDepths();
    void NudgeShield();
    void SwapSprites(FacingDirection value);

    FacingDirection My_FacingDir = FacingDirection::Front;
    std::string HandTypePrefix;
    Ref<InputPresser> InputReader;
    Ref<BasicWalkMover> WalkMover;
    bool m_SetDirectionForMoveInput = true;
    Vec3 HatOriginalFrontPos{0};
    std::array<float, 12> FrontDepths{};
};

}  // namespace vh
