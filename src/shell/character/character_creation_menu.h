#pragma once

#include <cstdint>
#include <string>

#include "core/init_convention.h"
#include "engine/scene/component.h"

namespace vh {

class Button;
class Label;

/// What a player chose for a character, by the numbers of the class and looks enumerations.
struct CharacterChoices {
    int Class = 0, HairStyle = 0, HairColor = 0, Eyes = 0, Skin = 0, HeadType = 0, BeardStyle = 0;
};

/// Picks the class and looks of a new character, or in the paid mode new looks for the present one, and previews them
/// on the local player.
class CharacterCreationMenu final : public Component {
public:
    /// Once, right after creation.
    void Init(bool walletVersion);

    int SelectedClass() const { return m_Choices.Class; }
    void SetSelectedClass(int value) { m_Choices.Class = value; }
    int SelectedHairStyle() const { return m_Choices.HairStyle; }
    void SetSelectedHairStyle(int value) { Choose(m_Choices.HairStyle, value); }
    int SelectedHairColor() const { return m_Choices.HairColor; }
    void SetSelectedHairColor(int value) { Choose(m_Choices.HairColor, value); }
    int SelectedEyes() const { return m_Choices.Eyes; }
    void SetSelectedEyes(int value) { Choose(m_Choices.Eyes, value); }
    int SelectedSkin() const { return m_Choices.Skin; }
    void SetSelectedSkin(int value) { Choose(m_Choices.Skin, value); }
    int SelectedHeadType() const { return m_Choices.HeadType; }
    void SetSelectedHeadType(int value) { Choose(m_Choices.HeadType, value); }
    int SelectedBeardStyle() const { return m_Choices.BeardStyle; }
    void SetSelectedBeardStyle(int value) { Choose(m_Choices.BeardStyle, value); }
    const CharacterChoices& Choices() const { return m_Choices; }

    bool WalletVersion() const { return m_WalletVersion; }
    bool Initialized() const { return static_cast<bool>(InitDone); }

    void GoClassRight();
    void GoClassLeft();
    void GoHairRight();
    void GoHairLeft();
    void GoBeardRight();
    void GoBeardLeft();
    void GoHairColorRight();
    void GoHairColorLeft();
    void GoEyesRight();
    void GoEyesLeft();
    void GoSkinRight();
    void GoSkinLeft();
    void GoHeadRight();
    void GoHeadLeft();
    /// Paid mode: sends the new looks and closes.
    void EditCharacter();
    /// Closes without sending.
    void CloseMenu();

    /// The line that the window shows for a beard.
    static std::string BeardText(int beard);

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Choose(int& choice, int value);
    void UpdateMenu();
    void ShowArrows();
    void StepRightPastPaidOnly(int& choice, bool isHairStyle);
    /// The highest hair style or hair colour that this mode offers.
    int LastOffered(bool isHairStyle) const;
    std::string ShownWeapon() const;

    Ref<Label> SelectedChoices_txt, ClassDescription_txt;
    Ref<Button> ClassRight_btn, ClassLeft_btn, HairStyleRight_btn, HairStyleLeft_btn, BeardLeft_btn, BeardRight_btn,
        HairColorRight_btn, HairColorLeft_btn, EyesRight_btn, EyesLeft_btn, SkinRight_btn, SkinLeft_btn, HeadRight_btn,
        HeadLeft_btn, X_btn, Finished_btn;

    CharacterChoices m_Choices;
    bool m_WalletVersion = false;
    bool IsPaid = false;
    InitFlag InitDone;
};

}  // namespace vh
