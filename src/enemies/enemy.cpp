#include "enemies/enemy.h"

#include "engine/scene/scenes.h"

namespace vh {

Vec3 Enemy::GetSceneEnemyPosition(std::string_view name) {
    const auto found = AllEnemyPositions->find(name);
    return found == AllEnemyPositions->end() ? Vec3(0) : found->second;
}

void Enemy::Init(const std::string& name) {
    if (InitCalled) throw GameError("Init already called.");
    InitCalled = true;
    SetName(name);
}

void Enemy::OnStart() {
    m_AllEnemies->push_back(this);
    (*AllEnemyPositions)[Name()] = Position();
    // The places of the dead belong to the area that they died in.
    Scenes::UnloadedDispatcher->Add(this, [] { AllEnemyPositions->clear(); });
}

void Enemy::OnStep() { (*AllEnemyPositions)[Name()] = Position(); }

void Enemy::OnDestroy() { std::erase(*m_AllEnemies, Ref<Enemy>(this)); }

}  // namespace vh
