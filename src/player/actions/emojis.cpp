#include "player/actions/emojis.h"

#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "player/input/input_presser.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr std::string_view EMOTE_NAME = "emoji";
/// Half a unit above the player's origin, and nearer the viewer than the doll.
constexpr Vec3 EMOTE_PLACE(0, 0.5f, -0.2f);

}  // namespace

VH_DESCRIBE(Emojis, Component, Angry, Crying, Laughing, Love, Happy, Surprised, Pensive)

void Emojis::OnEnable() {
    const auto presser = Get<InputPresser>();
    if (!presser) return;
    presser->AngryEmojiDispatcher.Add(this, [this] { Show(Angry); });
    presser->SadEmojiDispatcher.Add(this, [this] { Show(Crying); });
    presser->LaughEmojiDispatcher.Add(this, [this] { Show(Laughing); });
    presser->LoveEmojiDispatcher.Add(this, [this] { Show(Love); });
    presser->HappyEmojiDispatcher.Add(this, [this] { Show(Happy); });
    presser->SurprisedEmojiDispatcher.Add(this, [this] { Show(Surprised); });
    presser->PensiveEmojiDispatcher.Add(this, [this] { Show(Pensive); });
}

void Emojis::Show(const AssetReference<Template>& emote) {
    const auto firstRenderer = FindInChildren<Renderer>();
    if (!emote || !firstRenderer || !firstRenderer->IsVisible() || Child(EMOTE_NAME)) return;
    // The emote pack is bought; a remote player's was checked on his own side.
    if (const auto service = Get<NetworkService>()) {
        const auto client = service->TheClient();
        if (!client || !client->Wallet.Has("emoji pack")) return;
    }
    Instantiate(emote.Address, Placement(EMOTE_PLACE, std::nullopt, TheObject()))->SetName(std::string(EMOTE_NAME));
}

}  // namespace vh
