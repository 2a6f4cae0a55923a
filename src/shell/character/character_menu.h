#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/web_load_operation.h"
#include "core/asset_loader_extensions.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Button;
class GameError;
class Label;
class Message;
class PlayerPreview;
class PlayerStatsEquips;
class SkillsMenu;
class UiImage;

/// The character window of any player: level, abilities, armour and damage, ranks and figure. The local player's own
/// spends ability points; another's offers friendship and a trade.
class CharacterMenu final : public Component {
public:
    /// Once, right after creation.
    void Init(Ref<PlayerStatsEquips> player);
    /// Whether a character window under the main interface has that title.
    static bool DoesCharMenuExistForPlayer(std::string_view name);

    void PressHealthButton(bool increase);
    void PressMPButton(bool increase);
    void PressExpertiseButton(bool increase);
    void PressDefenseButton(bool increase);
    void PressStrengthButton(bool increase);
    void PressArcheryButton(bool increase);
    void PressArtilleryButton(bool increase);
    void PressMagicButton(bool increase);
    void PressFinesseButton(bool increase);
    void AddFriendClicked();
    void TradeClicked();
    /// Opens the skills window in place of this one.
    void SkillsClicked();

    void UpdateMenu();
    /// What the rank label shows for an answer of the ranking page; empty where it keeps its own text.
    static std::string RankText(const std::string& answer);

    Ref<PlayerStatsEquips> PlayerToDisplay;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    bool OnGotOutputs(const Message& message);
    void ShowRanks(const std::string& answer);
    void ShowRankFailure(const GameError& failure);
    void PressAbility(std::uint8_t ability, bool increase);
    void ShowAbilityButtons();
    void HideAbilityButtons();
    std::string Title() const;

    std::vector<Asset<Sprite>> Styles;
    Ref<Label> Level_txt, Stats_txt, Outputs_txt, Points_txt, Username_txt, Rank_txt;
    Ref<Object> PointsPanel;
    Ref<Button> HealthButton, MPButton, ExpertiseButton, DefenseButton, StrengthButton, ArcheryButton, ArtilleryButton,
        MagicButton, FinesseButton;
    Ref<Button> HealthMinusButton, MPMinusButton, ExpertiseMinusButton, DefenseMinusButton, StrengthMinusButton,
        ArcheryMinusButton, ArtilleryMinusButton, MagicMinusButton, FinesseMinusButton;
    Ref<Button> AddFriendButton, TradeButton, SkillsButton;
    Ref<UiImage> Background;
    std::vector<Ref<UiImage>> BlueLines;
    Ref<PlayerPreview> PlayerPreviewObject;
    TemplateReference<SkillsMenu> SkillsMenu_asset = "SkillsMenu";
    WebLoadOperationString Ranks_operation;
};

}  // namespace vh
