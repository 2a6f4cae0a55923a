#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "backend/database/database.h"
#include "backend/database/database_object.h"
#include "engine/base/time.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Button;
class FriendSlotPanel;
class InputField;
class Label;
class PlayerOtherData;
class PlayerPreview;

/// The friends window, named "FriendMenu" under the interface root: a slot for each friend whose row has been read,
/// those online first, then the most recently seen. A chosen friend's card tells the friend's stats and where the
/// friend is or when last seen, with the whole figure; a name field adds a friend.
class FriendMenu final : public Component {
public:
    static constexpr std::string_view WindowName = "FriendMenu";

    /// The add button and the name field's submit: the first press shows the field, the next adds its name.
    void AddClicked(const std::string& text);
    void RemoveClicked();
    void MessageClicked();
    /// A click on the slot that holds `slot`.
    void ClickedFriend(const Ref<Object>& slot);
    /// Fills the slots "friend panel (1)", "friend panel (2)" and so on, and empties those left over.
    void UpdateMenu();
    void DeselectFriends();
    std::vector<DatabaseObject> FriendsSorted() const;
    /// The slots beside "friend panel (1)".
    std::uint8_t NumTotalSlots() const;
    std::uint8_t NumOpenSlots() const;

    /// "today", "yesterday" or so many "days ago", in whole days rounded half to even.
    static std::string DateTimeToPretty(UtcTime date);

    Asset<Template> MessagesMenu_template, FriendSlot_template;
    Ref<Label> UsernameTitle_txt, FriendInfo_txt;
    Ref<PlayerPreview> SelectedFriendPreview;
    /// What the figure stands on, shown only with a figure.
    Ref<Object> FigureStand;
    Ref<Button> Add_btn, Remove_btn, Message_btn;
    Ref<InputField> FriendInput_txt;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnWalletRefreshed();
    Ref<Object> FirstSlot() const;
    Ref<Object> SlotHolder() const;
    void BindSlot(const Ref<Object>& slot);
    void AddNamed(const std::string& name, std::uint8_t maxFriends);
    void OnFriendLookedUp(const std::string& name, const std::optional<DatabaseObject>& row);
    void SetAddingEnabled(bool enabled);
    void ShowCard(const std::string& name);

    Ref<PlayerOtherData> Player;
    DatabaseOperation WalletLoad_operation, FriendLoad_operation;
};

}  // namespace vh
