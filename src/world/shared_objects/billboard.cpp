#include "world/shared_objects/billboard.h"

#include "backend/message.h"
#include "core/asset_loader_extensions.h"
#include "engine/base/numbers.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "screens/canvas/billboard_menu.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "world/interaction/interaction.h"

namespace vh {

VH_DESCRIBE(Billboard, Component, BillboardMenu_asset, DrawnArea, CreateBillboardMenu)

std::uint8_t Billboard::BillboardNum() const {
    std::string digits;
    for (const char letter : TheObject()->Name()) {
        if (letter >= '0' && letter <= '9') digits += letter;
    }
    // Boards are numbered from 0 to 255; any other name counts as board 0.
    return Parse<std::uint8_t>(digits).value_or(0);
}

void Billboard::OnStart() {
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) {
        service->QueueMessage("getBBoard", BillboardNum());
        service->NewMessageDispatcher.Add(this, &Billboard::OnMessage);
        return;
    }
    // A scene that is up before the local player waits for the player's sign-in.
    NetworkService::PrimaryConnectedToServiceDispatcher->Add(this, [this] {
        NetworkService::PrimaryConnectedToServiceDispatcher->Remove(this);
        OnStart();
    });
}

void Billboard::OnDestroy() {
    if (const Ref<NetworkService> service = NetworkService::PrimaryService())
        service->NewMessageDispatcher.Remove(this);
    Received.reset();
}

bool Billboard::OnMessage(const Message& message) {
    if (message.Type() != "gotBBoard" || message.Count() < 2 || !std::holds_alternative<std::uint8_t>(message[0]) ||
        "billboard" + std::to_string(message.GetByte(0)) != TheObject()->Name()) {
        return false;
    }
    ShowPicture(message);
    return true;
}

void Billboard::ShowPicture(const Message& message) {
    if (!std::holds_alternative<Bytes>(message[1])) return;
    const Bytes& bytes = message.GetByteArray(1);
    if (bytes.empty()) return;
    // Pictures come from players: one that claims a size beyond any board's, or does not decode, changes nothing.
    const std::optional<PixelRect> size = Image::Measure(bytes);
    if (!size || size->Width > 4 * PictureWidth || size->Height > 4 * PictureHeight) return;
    Asset<Texture> picture = Texture::Decode(bytes);
    if (!picture) return;
    if (DrawnArea) DrawnArea->Sprite = Sprite::Create(picture, Vec2(0, 0));
    Received = std::move(picture);
    if (const Ref<Interaction> interaction = Get<Interaction>()) interaction->DestroyComponent();
    TextureChangedDispatcher.Raise();
}

void Billboard::CreateBillboardMenu() {
    const Ref<MainUI> mainUI = MainUI::TheMainUI();
    if (!mainUI) return;
    // The window belongs to the interface; the board hands itself over once it exists.
    InstantiateAsync(
        mainUI.Pointer(), BillboardMenu_asset, Placement(mainUI->TheObject()),
        [board = Ref<Billboard>(this)](const Ref<Object>& made) { made->Require<BillboardMenu>()->Init(board); });
}

}  // namespace vh
