#pragma once

#include <cstdint>
#include <string>

#include "core/init_convention.h"
#include "engine/scene/component.h"

namespace vh {

class Button;
class Label;
class PlayerCosmetics;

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
    void SetSelectedHairStyle(int value);
    int SelectedHairColor() const { return m_Choices.HairColor; }
    void SetSelectedHairColor(int value);
    int SelectedEyes() const { return m_Choices.Eyes; }
    void SetSelectedEyes(int value);
    int SelectedSkin() const { return m_Choices.Skin; }
    void SetSelectedSkin(int value);
    int SelectedHeadType() const { return m_Choices.HeadType; }
    void SetSelectedHeadType(int value);
    int SelectedBeardStyle() const { return m_Choices.BeardStyle; }
    void SetSelectedBeardStyle(int value);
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
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void ReadPlayersLooks();
    void ShowPreview(const CharacterChoices& choices, const std::string& weapon) const;
    void Choose(int& choice, int value, int count);
    void UpdateMenu();
    void ShowArrows();
    void StepRightPastPaidOnly(bool isHairStyle);
    /// The highest hair style or hair colour that this mode offers.
    int LastOffered(bool isHairStyle) const;
    std::string ShownWeapon() const;

    Ref<Label> SelectedChoices_txt, ClassDescription_txt;
    Ref<Button> ClassRight_btn, ClassLeft_btn, HairStyleRight_btn, HairStyleLeft_btn, BeardLeft_btn, BeardRight_btn,
        HairColorRight_btn, HairColorLeft_btn, EyesRight_btn, EyesLeft_btn, SkinRight_btn, SkinLeft_btn, HeadRight_btn,
        HeadLeft_btn, X_btn, Finished_btn;

    /// The local player's doll, which shows the choices.
    Ref<PlayerCosmetics> Doll;
    CharacterChoices m_Choices;
    /// The looks before a paid change, given back when it is not bought.
    CharacterChoices Original;
    std::string OriginalHelmet = "none";
    bool m_WalletVersion = false;
    bool IsPaid = false;
    InitFlag InitDone;
};

}  // namespace vh
