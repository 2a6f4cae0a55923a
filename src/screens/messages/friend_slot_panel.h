#pragma once

#include <optional>

#include "backend/database/database_object.h"
#include "engine/scene/component.h"

namespace vh {

class Label;
class PlayerHeadPreview;

/// One slot of the friends window: a friend's head, name and whether the friend is online, or nothing.
class FriendSlotPanel final : public Component {
public:
    const std::optional<DatabaseObject>& Friend() const { return m_Friend; }
    /// Only a slot that shows a friend can be clicked.
    void SetFriend(std::optional<DatabaseObject> row);

    void Describe(Members& members) override;

private:
    Ref<PlayerHeadPreview> Head;
    Ref<Label> Username_txt, OnlineStatus_txt;
    std::optional<DatabaseObject> m_Friend;
};

}  // namespace vh
