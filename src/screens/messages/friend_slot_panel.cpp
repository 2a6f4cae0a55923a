/*
 * Shows one friend's row in a slot of the friends window, or empties the slot when given none, and
 * takes clicks only while a friend is shown.
 */
#include "screens/messages/friend_slot_panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "screens/previews/player_head_preview.h"

namespace vh {

VH_DESCRIBE(FriendSlotPanel, Component, Head, Username_txt, OnlineStatus_txt)

void FriendSlotPanel::SetFriend(std::optional<DatabaseObject> row) {
    m_Friend = std::move(row);
    // Read from the member, since the parameter has been moved from.
    const bool shown = m_Friend.has_value();
    if (Head) {
        Head->TheObject()->SetActive(shown);
        if (shown) Head->SetTo(*m_Friend);
    }
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    const Ref<PlayerOtherData> social = local ? local->Get<PlayerOtherData>() : nullptr;
    // Without a local player to ask, a friend counts as offline.
    const bool online = shown && social && social->IsFriendOnline(m_Friend->Key);
    if (Username_txt) Username_txt->SetText(shown ? m_Friend->Key : "");
    if (OnlineStatus_txt) {
        OnlineStatus_txt->SetText(!shown ? "" : online ? "online" : "offline");
        OnlineStatus_txt->Tint = online ? Colors::Green : Colors::Red;
    }
    if (const Ref<Button> button = Get<Button>()) button->SetInteractable(shown);
    // An empty slot lets the pointer through to what lies behind it.
    if (const Ref<UiImage> image = Get<UiImage>()) image->CatchesPointer = shown;
}

}  // namespace vh
