#pragma once

#include "core/asset_loader_extensions.h"
#include "engine/scene/component.h"

namespace vh {

class Button;
class Label;
class LoadMenu;
class Message;

/// The death screen: it asks the room server to bring the player back, and then respawns the player here or in the
/// area where this one's dead come back.
class ReviveMenu final : public Component {
public:
    void ReviveClicked();

    void Describe(Members& members) override;

private:
    void OnCreate() override;
    void OnStart() override;
    bool OnRevived(const Message& message);

    Ref<Label> Read_txt;
    Ref<Button> Revive_btn;
    TemplateReference<LoadMenu> LoadMenu_asset;
};

}  // namespace vh
