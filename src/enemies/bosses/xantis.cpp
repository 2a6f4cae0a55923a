#include "enemies/bosses/xantis.h"

#include "backend/message.h"
#include "core/helpers/sprite_getter.h"
#include "core/main.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "session/network_service.h"

namespace vh {

VH_DESCRIBE(Xantis, Component, Weapon)

void Xantis::OnStart() {
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &Xantis::OnServerMessage);
    Hold(SWORD_NAME);
}

bool Xantis::UsingSword() const {
    return Weapon && Weapon->Sprite && SpriteGetter::StripEquipSpriteFolderPrefix(Weapon->Sprite->Name()) == SWORD_NAME;
}

bool Xantis::OnServerMessage(const Message& message) {
    if (message.Type() != "xantisWeap" || message.Count() == 0 || !std::holds_alternative<std::string>(message[0]) ||
        message.GetString(0) != Name())
        return false;
    Hold(message.GetBoolean(1) ? SWORD_NAME : BOW_NAME);
    if (const Ref<Animator> animator = FindInChildren<Animator>()) animator->SetBool("isUsingBow", !UsingSword());
    return true;
}

void Xantis::Hold(std::string_view weapon) {
    if (Weapon) Weapon->Sprite = Main::GetEquipSprite(weapon);
}

}  // namespace vh
