#include "screens/chat/talk_bubble.h"

#include "core/helpers/utils.h"
#include "engine/base/text.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(TalkBubble, Component, Words_txt, WordsBubble)

Ref<TalkBubble> TalkBubble::CreateOrUpdateBubble(const TemplateReference<TalkBubble>& bubbleTemplate,
                                                 const Ref<Object>& player, std::string_view words) {
    Ref<TalkBubble> bubble;
    for (const Ref<TalkBubble>& each : Utils::FindObjectWithTagAndType<TalkBubble>("TalkBubble")) {
        if (each->m_SaidPlayer && each->m_SaidPlayer == player) {
            bubble = each;
            break;
        }
    }
    if (!bubble) {
        bubble = Instantiate(bubbleTemplate.Address, Placement(player->Position() + OffsetFromSpeaker))
                     ->Require<TalkBubble>();
        bubble->m_SaidPlayer = player;
    }
    bubble->SetWords(words);
    return bubble;
}

void TalkBubble::SetWords(std::string_view words) {
    Words_txt->SetText(words);
    Counter = 0;
    WordsBubble->SetSize(Words_txt->Size() + Margin);
}

void TalkBubble::OnStep() {
    ++Counter;
    if (!m_SaidPlayer) return DestroyObject();
    SetPosition(m_SaidPlayer->Position() + OffsetFromSpeaker);
    if (Counter > BaseSteps + StepsPerCharacter * static_cast<int>(CharacterCount(Words_txt->Text()))) DestroyObject();
}

}  // namespace vh
