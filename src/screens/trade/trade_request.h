#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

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
    /// Opens the trade window with another player under the main interface.
    static void OpenTradeMenu(const Asset<Template>& window, const Ref<PlayerStatsEquips>& otherPlayer);

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void Answer(const char* type);

    Asset<Template> TradeMenu_template;
    Asset<Sound> TradeNotification_sound;
    Ref<Label> TradeRequest_txt;
    Ref<Button> Accept_btn, Decline_btn;
    Ref<PlayerStatsEquips> m_OtherPlayer;
};

}  // namespace vh
