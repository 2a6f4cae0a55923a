#pragma once

#include "engine/scene/component.h"

namespace vh {

class EnemyInfo;
class SpriteRenderer;

/// The bar over an enemy's head; it stays level and unmirrored whatever the enemy does.
class HealthBar final : public Component {
private:
    void OnStart() override;
    void OnFrame() override;
    void Redraw();

    Ref<EnemyInfo> EInfo;
    Ref<SpriteRenderer> Bar;
};

}  // namespace vh
