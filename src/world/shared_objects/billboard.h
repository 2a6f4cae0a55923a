#pragma once

#include <cstdint>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Message;
class SpriteRenderer;

/// A board in an area on which a player can rent a week of showing his own picture. The room server keeps the
/// picture; the board asks for it when it starts and shows each one that the room sends it. The board's object is named
/// "billboard" followed by its number.
class Billboard final : public Component {
public:
    /// The side of the picture that a board is made for; the design window paints on a canvas of this size.
    static constexpr int PictureWidth = 284, PictureHeight = 134;

    /// Opens the design window for this board; bound to the board's interaction.
    void CreateBillboardMenu();

    /// The digits of the object's name, as a number.
    std::uint8_t BillboardNum() const;

    AssetReference<Template> BillboardMenu_asset = "BillboardMenu";
    Ref<SpriteRenderer> DrawnArea;
    /// Raised when a new picture is shown.
    Event<> TextureChangedDispatcher;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    bool OnMessage(const Message& message);
    void ShowPicture(const Message& message);

    /// Only a picture that the board received is the board's to free; the one that the scene gave it is shared.
    Asset<Texture> Received;
};

}  // namespace vh
