#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace vh {

class InputPresser;
class Message;
class PlayerAnimatorController;

/// A bench, a stool or a throne: a player in its zone who presses interact sits down on it, and presses again to get
/// up. Every client of the room sees who sits where; the room repeats each toggle to the others and to whoever comes
/// later.
class SitSpot final : public Component {
public:
    /// Where the sitter's feet go above the seat's position, on top of the seat's own lift.
    static constexpr Vec3 SitLift{0, 1.25f, 0};

    void Describe(Members& members) override;

    /// Sits the player down, or stands him up if he is the one sitting here.
    void ToggleSit(const Ref<PlayerAnimatorController>& player);
    /// Nothing happens while the seat is taken, or while he sits elsewhere or drums.
    void TrySitOnMe(const Ref<PlayerAnimatorController>& player);
    void UnSitMe(Ref<PlayerAnimatorController> player);

    const Ref<PlayerAnimatorController>& SittingOnMe() const { return m_SittingOnMe; }

    Vec3 SitPosition{0};
    bool SitFront = true;
    /// The sitter's horizontal scale is -1 when set.
    bool FaceLeft = true;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerExit(const Contact& contact) override;

    bool OnMessage(const Message& message);
    /// The seat's name to the room: "sit" (empty when he stands up) and then "interact".
    void Tell(const Ref<PlayerAnimatorController>& player, bool sitting) const;

    Ref<PlayerAnimatorController> m_SittingOnMe;
    /// The players in the zone, each with the presser whose interact button this seat listens to.
    std::vector<std::pair<Ref<Object>, Ref<InputPresser>>> InteractListeners;
};

}  // namespace vh
