// The whipmaster's three skills as the clips cast them: the whirl's cutting spiral, the tornado and the snakes.
#include "combat/tornado/snake.h"
#include "combat/tornado/tornado.h"
#include "combat/whipmaster/dicing_whirl_spiral.h"
#include "combat/whipmaster/whipmaster_controller.h"
#include "core/destroy_along_with.h"
#include "engine/base/numbers.h"
#include "engine/physics/collider.h"
#include "player/skills/player_special_skills.h"

namespace vh {
namespace {

constexpr float FeetRise = 0.05f;
/// The snakes of one cast drop from a column above the player, a third of a unit apart.
constexpr float SnakeDrop = 1, SnakeSpacing = 3;

}  // namespace

void WhipmasterController::CreateDicingWhirl() {
    // A spiral that comes when the whipmaster is gone goes at once, by the owner's rule of the load.
    InstantiateAsync(this, SpiralEffect, Placement(Position()),
                     [this](const Ref<DicingWhirlSpiral>& spiral) { spiral->Init(this); });
}

void WhipmasterController::CastTornado() {
    if (!Tornado_template || !PSkills) return;
    const Ref<CapsuleCollider> body = Get<CapsuleCollider>();
    const Vec3 at = Position();
    const float feet = body ? body->WorldBounds().Min().y + FeetRise : at.y;
    const Ref<Object> made = Instantiate(Tornado_template.Address, Placement(Vec3(at.x, feet, at.z)));
    made->Require<Tornado>()->Init(PSkills);
}

void WhipmasterController::CastSnakes(const TemplateReference<Snake>& snake) {
    if (!snake || !PSkills) return;
    const auto count = Truncate<std::uint8_t>(PSkills->GetSkillVal1Output("snakes"));
    const Vec3 at = Position();
    for (std::uint8_t i = 0; i < count; ++i) {
        const float rise = SnakeDrop + static_cast<float>(i) / SnakeSpacing;
        const Ref<Object> made = Instantiate(snake.Address, Placement(at + Vec3(0, rise, 0), NoRotation));
        made->Require<Snake>()->Init(this);
        DestroyAlongWith::Bind(*made, TheObject());
    }
}

}  // namespace vh
