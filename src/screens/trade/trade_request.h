#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace vh {

class Button;
class Label;
class PlayerStatsEquips;

/// The pop-up in which another player's trade request is accepted or declined. It goes with the asker, or when any
/// scene is unloaded.
class TradeRequest final : public Component {
public:
    /// The trade window is known by its name under the interface root, where no player is.
    static bool IsTradeWindowOpen();

    /// Right after it is made.
    void Init(Ref<PlayerStatsEquips> otherTrader);
    Ref<PlayerStatsEquips> OtherPlayer() const { return m_OtherPlayer; }

    void AcceptClicked();
    void DeclineClicked();
    void OnSceneUnloaded();

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void Answer(const char* type);

    Asset<Sound> TradeNotification_sound;
    Ref<Label> TradeRequest_txt;
    Ref<Button> Accept_btn, Decline_btn;
    Ref<PlayerStatsEquips> m_OtherPlayer;
};

}  // namespace vh
