#include "screens/messages/friend_menu.h"

#include <algorithm>

#include "backend/time_text.h"
#include "engine/base/numbers.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "screens/messages/friend_slot_panel.h"

namespace vh {
namespace {

/// Whoever has no last log-in counts as seen on this day.
constexpr DateTime LongAgo{.Year = 2019, .Month = 1, .Day = 1};

std::string SlotName(int number) { return "friend panel (" + std::to_string(number) + ")"; }

UtcTime LastSeen(const DatabaseObject& row) {
    const std::optional<UtcTime> seen = ParseTime(row.GetString("log", ""));
    return seen ? *seen : LongAgo.ToUtc().value_or(UtcTime{});
}

}  // namespace

void FriendMenu::OnStart() {
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    Player = local ? local->Get<PlayerOtherData>() : nullptr;
    if (!Player) return;
    Player->FriendDataChangedDispatcher.Add(this, &FriendMenu::UpdateMenu);
    Player->LoadAllFriendsData();
    UpdateMenu();
}

void FriendMenu::OnDestroy() {
    if (Player) Player->FriendDataChangedDispatcher.Remove(this);
}

Ref<Object> FriendMenu::FirstSlot() const { return TheObject()->FindDeepChild(SlotName(1)); }

std::uint8_t FriendMenu::NumTotalSlots() const {
    const Ref<Object> first = FirstSlot();
    const Ref<Object> holder = first ? first->Parent() : nullptr;
    return holder ? Saturate<std::uint8_t>(static_cast<std::int64_t>(holder->ChildCount())) : 0;
}

std::uint8_t FriendMenu::NumOpenSlots() const {
    const std::size_t names = Player ? Player->FriendNames().size() : 0;
    return Saturate<std::uint8_t>(std::int64_t{NumTotalSlots()} - static_cast<std::int64_t>(names));
}

std::vector<DatabaseObject> FriendMenu::FriendsSorted() const {
    std::vector<DatabaseObject> rows;
    if (!Player) return rows;
    for (const std::string& name : Player->FriendNames()) {
        if (const DatabaseObject* row = Player->Friends().Find(name)) rows.push_back(*row);
    }
    std::stable_sort(rows.begin(), rows.end(), [this](const DatabaseObject& a, const DatabaseObject& b) {
        const bool aOnline = Player->IsFriendOnline(a.Key), bOnline = Player->IsFriendOnline(b.Key);
        if (aOnline != bOnline) return aOnline;
        return LastSeen(a) > LastSeen(b);
    });
    return rows;
}

void FriendMenu::UpdateMenu() {
    const Ref<Object> first = FirstSlot();
    const Ref<Object> holder = first ? first->Parent() : nullptr;
    if (!holder) return;
    const std::vector<DatabaseObject> rows = FriendsSorted();
    for (int number = 1;; ++number) {
        const Ref<Object> slot = holder->Child(SlotName(number));
        if (!slot) break;
        const Ref<FriendSlotPanel> panel = slot->Get<FriendSlotPanel>();
        if (!panel) continue;
        const auto index = static_cast<std::size_t>(number - 1);
        panel->SetFriend(index < rows.size() ? std::optional(rows[index]) : std::nullopt);
    }
}

}  // namespace vh
