#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace vh {

class Label;
class Message;

/// The breakdown of the player's fame, worked out by the room server on request. The total is remembered for the
/// rest of the run, and later openings show only that.
class FameMenu final : public Component {
public:
    /// The total last received in this run; 0 until then.
    static std::uint32_t LastCalculatedFame() { return *m_LastCalculatedFame; }

    bool OnServerMessage(const Message& message);
    /// The template `text` with the numbers of a "fameGot" in place of its placeholders.
    static std::string FillIn(std::string text, const Message& fameGot);

    Ref<Label> Info_txt, Warning_txt;
    std::string OriginalText;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;

    static inline RunLocal<std::uint32_t> m_LastCalculatedFame;
};

}  // namespace vh
