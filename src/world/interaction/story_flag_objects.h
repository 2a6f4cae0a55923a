#pragma once

#include "core/stats/event_flags.h"
#include "engine/scene/component.h"

namespace vh {

class PlayerOtherData;

/// Completes a story flag of the local player who walks in.
class SetEventFlagOnTrigger final : public Component {
public:
    EventFlags::Flags Flag{};

    void Describe(Members& members) override;

private:
    void OnTriggerEnter(const Contact& contact) override;
};

/// Takes its object away for a player who has not yet come that far in the story.
class EventDisabler final : public Component {
public:
    EventFlags::Flags RequiredEvent{};

    void Describe(Members& members) override;

private:
    void OnStart() override;
};

/// Takes its object away once the local player completes a flag, or, the other way round, keeps it only for a player
/// who already had the flag when it appeared.
class RemoveIfEventIsComplete final : public Component {
public:
    EventFlags::Flags RemoveIfEventComplete{};
    bool DoOpposite = false;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void Decide();
    void OnEventCompleted(EventFlags::Flags flag);

    Ref<PlayerOtherData> OtherData;
};

}  // namespace vh
