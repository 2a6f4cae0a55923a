#pragma once

#include <string>
#include <vector>

#include "backend/database/database_object.h"
#include "engine/scene/component.h"

namespace vh {

class Message;

/// The enemies that the local player has unlocked in the encyclopedia.
class PlayerVorupedia final : public Component {
public:
    const std::vector<std::string>& UnlockedEnemies() const { return m_UnlockedEnemies; }

private:
    void OnStart() override;
    void ReadRow(const std::optional<DatabaseObject>& row);
    void Unlock(const Message& message);

    std::vector<std::string> m_UnlockedEnemies;
};

}  // namespace vh
