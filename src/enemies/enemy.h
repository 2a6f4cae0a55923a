#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/text.h"
#include "engine/scene/component.h"

namespace vh {

/// What every enemy has: its name in the room, the list of living enemies, and where each was last seen.
class Enemy final : public Component {
public:
    /// The living ones, in the order in which they started.
    static const std::vector<Ref<Enemy>>& AllEnemies() { return *m_AllEnemies; }
    /// Where the enemy of that name was last, also after it died; zero for a name never seen.
    static Vec3 GetSceneEnemyPosition(std::string_view name);

    /// Gives the enemy the server's name for it. Once only.
    void Init(const std::string& name);
    bool IsInitialized() const { return InitCalled; }

private:
    void OnStart() override;
    void OnStep() override;
    void OnDestroy() override;

    using Positions = std::unordered_map<std::string, Vec3, TextHash, std::equal_to<>>;

    static inline RunLocal<std::vector<Ref<Enemy>>> m_AllEnemies;
    static inline RunLocal<Positions> AllEnemyPositions;

    bool InitCalled = false;
};

}  // namespace vh
