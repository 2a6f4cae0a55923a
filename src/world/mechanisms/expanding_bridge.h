#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace vh {

class Message;

/// A bridge that pushes out over a gap one plank at a time. The master client tells the others how far it has come,
/// so that a player who arrives later sees the same bridge.
class ExpandingBridge final : public Component {
public:
    static constexpr double SendSeconds = 3;

    /// From the present length; scene actions call it.
    void StartExpanding();
    /// Sets the drawn length and the collider to match, growing from the left end.
    void SetLength(float length);
    float Length() const;
    bool IsExpanding() const { return m_IsExpanding; }
    void CheckSendInfo();
    bool OnServerMessage(const Message& message);

    Asset<Sound> ExtensionSound;
    float ExtensionTime = 1;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine Extend();

    /// One plank's width, and the drawn width that the scene gives the whole bridge.
    float SingleWidth = 0, FullLength = 0;
    bool m_IsExpanding = false;
};

}  // namespace vh
