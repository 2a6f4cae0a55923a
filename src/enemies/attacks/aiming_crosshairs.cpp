/*
 * Schedules its bombs at the start and hands each one the enemy that made the mark, so `Init` must
 * come before `OnStart`.
 */
#include "enemies/attacks/aiming_crosshairs.h"

#include "enemies/attacks/enemy_explosive_projectile.h"
#include "enemies/enemy.h"
#include "engine/base/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"

namespace vh {

namespace {

constexpr int Bombs = 6;
constexpr double BombInterval = 0.3, MarkSeconds = 3;
constexpr Vec3 DropHeight{0, 15, 0};
constexpr float Scatter = 3;

}  // namespace

VH_DESCRIBE(AimingCrosshairs, Component, Bomb, DropPhysicalBomb)

void AimingCrosshairs::Init(const Ref<Enemy>& creator) {
    Initialized.Set();
    Creator = creator;
}

void AimingCrosshairs::OnStart() {
    Initialized.Require(*this);
    // The delays run from 0 to 1.5 seconds, well before the mark goes at 3.
    for (int bomb = 0; bomb < Bombs; ++bomb) After(bomb * BombInterval, &AimingCrosshairs::DropPhysicalBomb);
    DestroyObject(MarkSeconds);
}

void AimingCrosshairs::DropPhysicalBomb() {
    // Once the enemy is gone, the remaining bombs are not dropped.
    if (!Creator) return;
    // The scatter is a ball, so heights vary from 12 to 18 too.
    const Vec3 where = Position() + DropHeight + Random::InsideUnitSphere() * Scatter;
    const Ref<Object> bomb = Instantiate(Bomb, Placement(where, NoRotation));
    bomb->Require<EnemyExplosiveProjectile>()->Init(Creator);
}

}  // namespace vh
