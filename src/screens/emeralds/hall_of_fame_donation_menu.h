#pragma once

#include "backend/database/database.h"
#include "backend/web_load_operation.h"
#include "engine/scene/component.h"

namespace vh {

class Button;
class InputField;
class Label;

/// Coins donated to the hall of fame: what the player has given so far, the most that anyone has, and a field for
/// giving more.
class HallOfFameDonationMenu final : public Component {
public:
    /// Bound to the input.
    void OnTextChanged();
    void Donate();

    Ref<Label> Main_txt;
    Ref<InputField> DonateInput_txt;
    Ref<Button> Donate_btn;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void ShowOwnRecord(const std::optional<DatabaseObject>& row);
    void ShowHighest(const std::string& reply);
    void ShowFailure();

    DatabaseOperation Record_operation;
    WebLoadOperationString Highest_operation;
};

}  // namespace vh
