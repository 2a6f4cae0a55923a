/*
 * Reads the bin's row once the local player's service is connected, keeps the item current from
 * the room's "binChange" messages, and picks the sprite again after either. The row and the
 * messages are both matched by the object's name, so renaming the object cuts the bin off from its
 * data. WorthLimit comes from the row alone; a message changes only the item.
 */
#include "world/shared_objects/bargain_bin.h"

#include "backend/client.h"
#include "core/asset_loader_extensions.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "screens/bank/bargain_bin_menu.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"

namespace vh {

VH_DESCRIBE(BargainBin, Component, BargainBinMenu_asset, Open_sprite, Closed_sprite, ShowMenu)

void BargainBin::OnStart() {
    // The sprite that the renderer starts with counts as the closed one and replaces whatever
    // Closed_sprite held.
    if (const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>()) Closed_sprite = renderer->Sprite;
    if (NetworkService::PrimaryService()) return Listen();
    // A scene that is up before the local player waits for the player's sign-in.
    NetworkService::PrimaryConnectedToServiceDispatcher->Add(this, [this] {
        // Removed first, so that a later sign-in does not make the bin listen twice.
        NetworkService::PrimaryConnectedToServiceDispatcher->Remove(this);
        Listen();
    });
}

void BargainBin::Listen() {
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (!service) return;
    // Added before the row is asked for, so that a change announced while the row is on its way
    // still reaches the bin.
    service->NewMessageDispatcher.Add(this, &BargainBin::OnMessage);
    service->QueueOnConnectedAction({this, [this] {
                                         // This may run much later than Listen, so the service is
                                         // looked up again instead of being kept from above.
                                         const Ref<NetworkService> primary = NetworkService::PrimaryService();
                                         const Ref<Client> client = primary ? primary->TheClient() : nullptr;
                                         if (!client) return;
                                         client->Database.Load("BargainBins", TheObject()->Name(),
                                                               {this, [this](const std::optional<DatabaseObject>& row) {
                                                                    // Without a row, Item and WorthLimit keep their
                                                                    // values.
                                                                    if (!row) return;
                                                                    Item = row->GetString("itemName", "none");
                                                                    WorthLimit =
                                                                        row->GetInteger<std::uint32_t>("limit", 0);
                                                                    UpdateBin();
                                                                }});
                                     }});
}

bool BargainBin::OnMessage(const Message& message) {
    if (message.Type() != "binChange" || message.GetString(0) != TheObject()->Name()) return false;
    // A change that names no item counts as "none", which empties the bin.
    Item = message.GetString(1, "none");
    UpdateBin();
    return true;
}

void BargainBin::UpdateBin() {
    if (const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>()) {
        renderer->Sprite = Item == "none" ? Open_sprite : Closed_sprite;
    }
}

void BargainBin::ShowMenu() {
    const Ref<MainUI> mainUI = MainUI::TheMainUI();
    if (!mainUI || mainUI->TheObject()->Child(BargainBinMenu::WindowName)) return;
    // The window belongs to the interface; the bin hands itself over once it exists.
    InstantiateAsync(
        mainUI.Pointer(), BargainBinMenu_asset, Placement(mainUI->TheObject()),
        [bin = Ref<BargainBin>(this)](const Ref<Object>& made) { made->Require<BargainBinMenu>()->Init(bin); });
}

}  // namespace vh
