#pragma once

#include <string_view>

#include "core/asset_loader_extensions.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"

namespace vh {

/// The speech bubble over a player who just said something. It lasts longer the more was said.
class TalkBubble final : public Component {
public:
    /// The speaker's bubble, new or reused, showing the words.
    static Ref<TalkBubble> CreateOrUpdateBubble(const TemplateReference<TalkBubble>& bubbleTemplate,
                                                const Ref<Object>& player, std::string_view words);

    /// Shows new words and starts the bubble's life again.
    void SetWords(std::string_view words);
    Ref<Object> SaidPlayer() const { return m_SaidPlayer; }

    Ref<WorldText> Words_txt;
    Ref<SpriteRenderer> WordsBubble;

private:
    void Describe(Members& members) override;
    void OnStep() override;

    static constexpr int BaseSteps = 60;
    static constexpr int StepsPerCharacter = 2;
    static inline const Vec3 OffsetFromSpeaker{0.4f, 0.35f, 0.3f};
    static inline const Vec2 Margin{0.2f, 0.32f};
    /// Of the part of the height margin that the tail takes, half.
    static constexpr float TailHeight = 0.06f;

    Ref<Object> m_SaidPlayer;
    std::int32_t Counter = 0;
};

}  // namespace vh
