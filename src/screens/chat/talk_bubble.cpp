/*
 * Keeps one bubble for each speaker and moves it along with him. CreateOrUpdateBubble looks for
 * the speaker's bubble and makes one only if there is none, then SetWords fits it to the text and
 * restarts its count. OnStep ends it when the count runs out or the speaker is gone.
 */
#include "screens/chat/talk_bubble.h"

#include "core/helpers/utils.h"
#include "engine/base/text.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(TalkBubble, Component, Words_txt, WordsBubble)

Ref<TalkBubble> TalkBubble::CreateOrUpdateBubble(const TemplateReference<TalkBubble>& bubbleTemplate,
                                                 const Ref<Object>& player, std::string_view words) {
    // The search goes by tag, so the template must carry "TalkBubble" or each line would add
    // another bubble. The null check keeps a bubble whose speaker is gone from matching a null
    // player.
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
    // The text must be set before its size is read, as the bubble is fitted to the new words.
    Words_txt->SetText(words);
    Counter = 0;
    const Vec2 size = Words_txt->Size() + Margin;
    WordsBubble->SetSize(size);
    // The bubble hangs from its tail, at its pivot; the words go in the middle of its body, above the tail.
    const Vec2 tail = WordsBubble->Sprite ? WordsBubble->Sprite->PixelPivot() / PixelsPerUnit : size / 2.0f;
    // Measured from the pivot: a size of (2, 1) with the tail at (0.5, 0) gives (0.5, 0.56).
    // Without a sprite the first part is zero and only the tail's height remains.
    const Vec2 middle = size / 2.0f - tail + Vec2(0, TailHeight);
    Words_txt->SetLocalPosition(WordsBubble->LocalPosition() + Vec3(middle, Words_txt->LocalPosition().z));
}

void TalkBubble::OnStep() {
    ++Counter;
    if (!m_SaidPlayer) return DestroyObject();
    SetPosition(m_SaidPlayer->Position() + OffsetFromSpeaker);
    // Ten characters give 60 + 2 * 10 = 80 steps, and the bubble goes on the 81st.
    if (Counter > BaseSteps + StepsPerCharacter * static_cast<int>(CharacterCount(Words_txt->Text()))) DestroyObject();
}

}  // namespace vh
