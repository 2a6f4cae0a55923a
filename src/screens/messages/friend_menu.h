#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "backend/database/database_object.h"
#include "engine/scene/component.h"

namespace vh {

class FriendSlotPanel;
class PlayerOtherData;

/// The friends window, named "FriendMenu" under the interface root: a slot for each friend whose row has been read,
/// those online first, then the most recently seen.
class FriendMenu final : public Component {
public:
    static constexpr std::string_view WindowName = "FriendMenu";

    /// Fills the slots "friend panel (1)", "friend panel (2)" and so on, and empties those left over.
    void UpdateMenu();
    std::vector<DatabaseObject> FriendsSorted() const;
    /// The slots beside "friend panel (1)".
    std::uint8_t NumTotalSlots() const;
    std::uint8_t NumOpenSlots() const;

private:
    void OnStart() override;
    void OnDestroy() override;
    Ref<Object> FirstSlot() const;

    Ref<PlayerOtherData> Player;
};

}  // namespace vh
