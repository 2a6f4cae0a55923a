#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace vh {

class Button;
class Label;

/// The yes/no dialog. Either answer closes it at once.
class ConfirmationMenu final : public Component {
public:
    /// `onDeny` may be empty.
    void Init(std::string_view text, std::function<void()> onConfirm, std::function<void()> onDeny = {});

    void Describe(Members& members) override;

private:
    void Answer(const std::function<void()>& reaction);

    Ref<Label> Display_txt;
    Ref<Button> Yes_btn, No_btn;
};

}  // namespace vh
