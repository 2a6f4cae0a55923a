#pragma once

#include "engine/net/encoding.h"
#include "engine/scene/component.h"

namespace vh {

class BackendException;
class Button;
class Label;

/// The continue button of the opening story; it carries the new character's sign-up data on to the space pod.
class IntroMenu final : public Component {
public:
    void ContinueClicked();

    /// "username", "class", "hair", "hColor", "eyes", "skin", "head" and "beard", filled by the main menu.
    TextMap SignUpParams;
    Ref<Button> Continue_btn;

private:
    void Describe(Members& members) override;
};

/// The space pod's landing, whose continue button makes the new account's first join: area 1, with the sign-up data.
class SpacePodCutscene final : public Component {
public:
    static constexpr std::uint32_t FirstArea = 1;
    static constexpr const char* FirstAreaScene = "Assets/Scenes/area1";
    /// Where every new hero first stands.
    static inline const Vec3 StartPoint{4.7f, 2, 13.4f};

    void ContinueClicked();

    TextMap SignUpParams;
    Ref<Button> Continue_btn;
    /// Tells why the join failed; the button can then be pressed again.
    Ref<Label> Error_txt;

private:
    void Describe(Members& members) override;
    void Joined();
    void JoinFailed(const std::string& error);
    static void AreaStarted();
};

}  // namespace vh
