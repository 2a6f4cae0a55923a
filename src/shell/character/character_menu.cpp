/*
 * Fills and drives one player's character window. Init must come first: it stores the player that
 * the other methods read, listens for that player's changes and requests the ranks. OnStart then
 * sets the window title, strips the points controls from other players' windows and calls
 * UpdateMenu. UpdateMenu is the refresh path: it rewrites the texts, picks the buttons and asks
 * the server for outputs, which come back through OnGotOutputs and are matched by window title. A
 * press on an ability button only sends a request; new numbers appear when the player's change
 * event runs UpdateMenu again.
 */
#include "shell/character/character_menu.h"

#include "backend/backend.h"
#include "core/numbers_extensions.h"
#include "engine/base/numbers.h"
#include "engine/net/encoding.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/social/player_trade_controller.h"
#include "player/stats/player_stats_equips.h"
#include "screens/previews/player_preview.h"
#include "screens/skills/skills_menu.h"
#include "screens/trade/trade_request.h"
#include "session/network_service.h"
#include "shell/character/char_menu_customizer_menu.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/player_ui_handler.h"
#include "shell/menus/game_menu.h"
#include "shell/menus/show_tool_tip.h"

namespace vh {
namespace {

using Ability = PlayerStatsEquips::SkillType;

constexpr std::uint32_t MaxExpertise = 40;
constexpr std::uint32_t LeastBaseHealth = 20;
constexpr float EvenLineShare = 0.8f, OddLineShare = 0.4f;

Color Scaled(Color colour, float share) {
    return {colour.r * share, colour.g * share, colour.b * share, colour.a * share};
}

/// The five numbers of the ranking page, or none when the answer has another form.
std::optional<std::array<std::string, 5>> RankParts(const std::string& answer) {
    const std::vector<std::string> parts = Split(answer, ',');
    if (parts.size() != 5) return std::nullopt;
    std::array<std::string, 5> numbers;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Each part is checked here because RankText and ShowRanks later dereference the result of
        // Parse without testing it.
        if (!Parse<std::uint32_t>(parts[i])) return std::nullopt;
        // Kept as trimmed text, since RankText compares the ranks with "0" as strings.
        numbers[i] = std::string(Trim(parts[i]));
    }
    return numbers;
}

// A rank as a percentage of the field, with the fraction dropped: 1 of 4 gives 25, 1 of 8 gives 12
// and 1 of 1000 gives 0. A field of 0 gives 0 instead of a division by zero.
std::uint16_t Share(std::uint32_t rank, std::uint32_t of) {
    if (of == 0) return 0;
    return Truncate<std::uint16_t>(static_cast<float>(rank) / static_cast<float>(of) * 100.0f);
}

}  // namespace

// PlayerToDisplay is not among the described members; Init supplies it.
VH_DESCRIBE(CharacterMenu, Component, Styles, Level_txt, Stats_txt, Outputs_txt, Points_txt, Username_txt, Rank_txt,
            PointsPanel, HealthButton, MPButton, ExpertiseButton, DefenseButton, StrengthButton, ArcheryButton,
            ArtilleryButton, MagicButton, FinesseButton, HealthMinusButton, MPMinusButton, ExpertiseMinusButton,
            DefenseMinusButton, StrengthMinusButton, ArcheryMinusButton, ArtilleryMinusButton, MagicMinusButton,
            FinesseMinusButton, AddFriendButton, TradeButton, SkillsButton, Background, BlueLines, PlayerPreviewObject,
            PressHealthButton, PressMPButton, PressExpertiseButton, PressDefenseButton, PressStrengthButton,
            PressArcheryButton, PressArtilleryButton, PressMagicButton, PressFinesseButton, AddFriendClicked,
            TradeClicked, SkillsMenu_asset, SkillsClicked)

void CharacterMenu::Init(Ref<PlayerStatsEquips> player) {
    // Taking a second player would leave the first one's change event still bound to this window,
    // since OnDestroy detaches from the current player only.
    if (PlayerToDisplay) throw GameError("Init() has already been called on this CharacterMenu.");
    PlayerToDisplay = player;
    player->ChangedEventDispatcher.Add(this, &CharacterMenu::UpdateMenu);
    std::string heading = player->Name();
    const auto social = player->Get<PlayerOtherData>();
    if (social && !social->Guild().empty()) heading += "     Guild: " + social->Guild();
    Username_txt->SetText(heading);
    // The name is encoded because a space or an ampersand in it would break the query. The
    // operation is kept in a member so that OnDestroy can abort a request still under way.
    Ranks_operation = WebLoadOperationString::GetURL(Settings().RankingURL() +
                                                     "/streaming/getRanks.php?name=" + UrlEncode(player->Name()));
    Ranks_operation.Then({this, &CharacterMenu::ShowRanks}, {this, &CharacterMenu::ShowRankFailure});
}

bool CharacterMenu::DoesCharMenuExistForPlayer(std::string_view name) {
    const auto root = MainUI::TheMainUI();
    if (!root) return false;
    for (const Ref<CharacterMenu>& menu : root->FindAllInChildren<CharacterMenu>()) {
        if (menu->Title() == name) return true;
    }
    return false;
}

// Read from the GameMenu on the same object; empty when that or its label is missing. The title
// doubles as a key: OnGotOutputs and DoesCharMenuExistForPlayer compare it with a player's name,
// and AddFriendClicked uses it as the new friend's name. Decorating the title would break all
// three.
std::string CharacterMenu::Title() const {
    const auto window = Get<GameMenu>();
    return window && window->Title_txt ? window->Title_txt->Text() : std::string();
}

// Does nothing unless Init has already stored a player. The title is set before UpdateMenu,
// because the reply to the request sent there has to match it.
void CharacterMenu::OnStart() {
    if (!PlayerToDisplay) return;
    if (const auto window = Get<GameMenu>(); window && window->Title_txt)
        window->Title_txt->SetText(PlayerToDisplay->Name());
    if (!PlayerToDisplay->IsLocal()) {
        for (const Ref<Object>& part : {Points_txt ? Points_txt->TheObject() : nullptr, PointsPanel,
                                        SkillsButton ? SkillsButton->TheObject() : nullptr}) {
            if (part) part->DestroyObject();
        }
        // UpdateMenu takes a set PointsPanel to mean the local player's own window, so this must
        // be empty before the call below.
        PointsPanel = nullptr;
    }
    UpdateMenu();
    if (const auto service = NetworkService::PrimaryService()) {
        service->NewMessageDispatcher.Add(this, &CharacterMenu::OnGotOutputs);
    }
}

// This is also how the ability buttons return after PressAbility has hidden them: the change event
// leads here and the points are read again.
void CharacterMenu::UpdateMenu() {
    const Ref<PlayerStatsEquips> player = PlayerToDisplay;
    if (!player) return;
    Level_txt->SetText("Level: " + std::to_string(player->Level));
    Stats_txt->SetText(fmt::format(
        "Health: {} / {}\nMP: {} / {}\nExpertise: {}\nDefense: {}\nStrength: {}\nArchery: {}\nArtillery: {}\nMagic: "
        "{}\nFinesse: {}",
        player->Health(), player->FullTotalHealth(), player->MP(), player->TotalMP, player->Expertise, player->Defense,
        player->Strength, player->Archery, player->Artillery, player->Magic, player->Finesse));
    if (PointsPanel) {
        Points_txt->SetText("Points: " + std::to_string(player->Points));
        // With no points left the minus buttons go too, so taking a point back needs both
        // CanDowngrade and at least one unspent point.
        if (player->Points <= 0) {
            HideAbilityButtons();
            if (const auto root = MainUI::TheMainUI()) root->RemoveToolTip();
        } else {
            ShowAbilityButtons();
        }
        AddFriendButton->SetActive(false);
        TradeButton->SetActive(false);
    } else {
        HideAbilityButtons();
        const auto local = PlayerStatsEquips::Player1();
        const auto friends = local ? local->Get<PlayerOtherData>() : nullptr;
        // Without a local player's friend list this is empty, so the friend button is shown.
        const auto& names = friends ? friends->FriendNames() : std::vector<std::string>();
        AddFriendButton->SetActive(std::find(names.begin(), names.end(), player->Name()) == names.end());
        if (friends && NetworkService::IsPrimaryConnected()) {
            const Ref<Button> button = AddFriendButton;
            // The callback may run after this method has returned, so it holds its own references
            // and tests them before use.
            friends->GetMaxFriends([friends, button](std::uint8_t most) {
                if (button && friends && friends->FriendNames().size() == most) button->SetActive(false);
            });
        }
        TradeButton->SetActive(!TradeRequest::IsTradeWindowOpen());
    }
    if (PlayerPreviewObject) PlayerPreviewObject->SetTo(*player);
    // Armour and damage are not worked out here; the reply fills Outputs_txt in OnGotOutputs. Each
    // refresh asks again while connected.
    if (NetworkService::IsPrimaryConnected()) NetworkService::PrimaryService()->Send("getOutputs", player->Name());
}

// Needs a displayed player, which UpdateMenu has checked. Expertise is the one ability with a
// ceiling here: at 39 its plus button shows, at 40 it does not.
void CharacterMenu::ShowAbilityButtons() {
    const Ref<PlayerStatsEquips> player = PlayerToDisplay;
    for (const auto& plus : {HealthButton, MPButton, DefenseButton, StrengthButton, ArcheryButton, ArtilleryButton,
                             MagicButton, FinesseButton}) {
        plus->SetActive(true);
    }
    ExpertiseButton->SetActive(player->Expertise < MaxExpertise);
    const bool canTakeBack = player->CanDowngrade;
    // A minus button shows only above its ability's floor: 20 for base health, 0 for MP and
    // expertise, 1 for the other six. Defense at 2 has the button, at 1 it does not.
    HealthMinusButton->SetActive(canTakeBack && player->BaseTotalHealth > LeastBaseHealth);
    MPMinusButton->SetActive(canTakeBack && player->TotalMP != 0);
    ExpertiseMinusButton->SetActive(canTakeBack && player->Expertise != 0);
    DefenseMinusButton->SetActive(canTakeBack && player->Defense > 1);
    StrengthMinusButton->SetActive(canTakeBack && player->Strength > 1);
    ArcheryMinusButton->SetActive(canTakeBack && player->Archery > 1);
    ArtilleryMinusButton->SetActive(canTakeBack && player->Artillery > 1);
    MagicMinusButton->SetActive(canTakeBack && player->Magic > 1);
    FinesseMinusButton->SetActive(canTakeBack && player->Finesse > 1);
}

// Tests each reference, unlike ShowAbilityButtons, since it also runs for other players, whose
// points panel OnStart has destroyed.
void CharacterMenu::HideAbilityButtons() {
    for (const auto& button :
         {HealthButton, MPButton, ExpertiseButton, DefenseButton, StrengthButton, ArcheryButton, ArtilleryButton,
          MagicButton, FinesseButton, HealthMinusButton, MPMinusButton, ExpertiseMinusButton, DefenseMinusButton,
          StrengthMinusButton, ArcheryMinusButton, ArtilleryMinusButton, MagicMinusButton, FinesseMinusButton}) {
        if (button) button->SetActive(false);
    }
}

// Values 0 to 3 are armour, lowest damage, highest damage and player name; 4 and 5 are an optional
// style and colour index. Several windows can be open at once, so a message naming another player
// is answered with false and left alone. The count is tested before the name is read.
bool CharacterMenu::OnGotOutputs(const Message& message) {
    if (message.Type() != "gotOutputs" || message.Count() < 4 || message.GetString(3) != Title()) return false;
    std::string outputs = "Armor: " + ToCommaString(message.GetUInt(0)) +
                          "\nDamage: " + ToCommaString(message.GetUInt(1)) + " - " + ToCommaString(message.GetUInt(2));
    const Ref<PlayerStatsEquips> player = PlayerToDisplay;
    if (player && player->Weapon2() != "none" && !player->IsUsingShield()) outputs += " (dual)";
    Outputs_txt->SetText(outputs);
    if (message.Count() > 4) {
        const std::size_t style = message.GetByte(4);
        // A message with a style but no colour falls back to the first colour.
        const std::size_t colourIndex = message.Count() > 5 ? message.GetByte(5) : 0;
        const auto& colours = CharMenuCustomizerMenu::MenuColors();
        // A style beyond the list, or an empty entry in it, keeps the present background.
        if (Background && style < Styles.size() && Styles[style]) Background->Sprite = Styles[style];
        if (colourIndex < colours.size()) {
            const Color colour = colours[colourIndex];
            // The background keeps its own alpha and takes only the hue, whereas the lines below
            // get a scaled alpha as well.
            if (Background) Background->Tint = {colour.r, colour.g, colour.b, Background->Tint.a};
            for (std::size_t i = 0; i < BlueLines.size(); ++i) {
                if (BlueLines[i]) BlueLines[i]->Tint = Scaled(colour, i % 2 == 0 ? EvenLineShare : OddLineShare);
            }
        }
    }
    return true;
}

// The answer holds, in order, the field by level, the level rank, the field by kills, the kills
// rank and the total kills. For "200,50,400,100,1234" the label reads #50 out of 200, top 25%, and
// #100 out of 400, top 25%; the 1234 is left to the tooltip.
std::string CharacterMenu::RankText(const std::string& answer) {
    const auto parts = RankParts(answer);
    if (!parts) return "Error with leaderboard ranking.";
    const auto& [byLevel, levelRank, byKills, killsRank, kills] = *parts;
    // A rank of 0 in either list yields empty text, on which ShowRanks leaves both label and
    // tooltip untouched.
    if (levelRank == "0" || killsRank == "0") return {};
    const auto number = [](const std::string& text) { return *Parse<std::uint32_t>(text); };
    return fmt::format(
        "Level Rank: #{} <size=80%>(out of {}) top {}%</size>\nKills rank: #{} <size=80%>(out of {}) top {}%</size>",
        levelRank, byLevel, Share(number(levelRank), number(byLevel)), killsRank, byKills,
        Share(number(killsRank), number(byKills)));
}

void CharacterMenu::ShowRanks(const std::string& answer) {
    const std::string text = RankText(answer);
    if (text.empty()) return;
    Rank_txt->SetRichText(text);
    // A malformed answer still gets this far, because its error text is not empty; the parts are
    // then missing and the tooltip keeps its words.
    const auto parts = RankParts(answer);
    const auto hover = Rank_txt->Get<ShowToolTip>();
    if (parts && hover) hover->Words = "Total kills: " + ToCommaString(*Parse<std::uint32_t>((*parts)[4]));
}

void CharacterMenu::ShowRankFailure(const GameError& failure) {
    Rank_txt->SetText(std::string("Error: ") + failure.what());
}

// Sends through the NetworkService on the displayed player's own object, so a player without one
// ignores the press. Hiding the buttons afterwards keeps a second press from going out before
// UpdateMenu has run again.
void CharacterMenu::PressAbility(std::uint8_t ability, bool increase) {
    const auto service = PlayerToDisplay ? PlayerToDisplay->Get<NetworkService>() : nullptr;
    if (!service || !service->IsConnected()) return;
    service->Send("changeAbilityPoint", ability, increase);
    HideAbilityButtons();
}

// The numbers 0 to 8 go out in "changeAbilityPoint", so whoever receives it must agree on their
// order.
void CharacterMenu::PressHealthButton(bool increase) { PressAbility(0, increase); }
void CharacterMenu::PressMPButton(bool increase) { PressAbility(1, increase); }
void CharacterMenu::PressExpertiseButton(bool increase) { PressAbility(2, increase); }
void CharacterMenu::PressDefenseButton(bool increase) { PressAbility(3, increase); }
void CharacterMenu::PressStrengthButton(bool increase) { PressAbility(4, increase); }
void CharacterMenu::PressArcheryButton(bool increase) { PressAbility(5, increase); }
void CharacterMenu::PressArtilleryButton(bool increase) { PressAbility(6, increase); }
void CharacterMenu::PressMagicButton(bool increase) { PressAbility(7, increase); }
void CharacterMenu::PressFinesseButton(bool increase) { PressAbility(8, increase); }

void CharacterMenu::AddFriendClicked() {
    const auto local = PlayerStatsEquips::Player1();
    const auto friends = local ? local->Get<PlayerOtherData>() : nullptr;
    if (!friends || !NetworkService::IsPrimaryConnected()) return;
    const std::string name = Title();
    const Ref<Button> button = AddFriendButton;
    // Name and button are captured by value because this window may be closed before the limit is
    // known. The size is compared inside the callback, so it counts friends added in the meantime.
    friends->GetMaxFriends([friends, button, name](std::uint8_t most) {
        if (!friends || friends->FriendNames().size() >= most) return;
        friends->AddFriend(name);
        if (button) button->SetActive(false);
        PlayerUIHandler::CreateAlert(name + " has been added to your friends list.", Colors::White);
    });
}

void CharacterMenu::TradeClicked() {
    const Ref<PlayerStatsEquips> player = PlayerToDisplay;
    if (!player || !NetworkService::IsPrimaryConnected()) return;
    NetworkService::PrimaryService()->Send("tradeReqTo", player->Name());
    if (const auto local = PlayerStatsEquips::Player1(); local && local->Get<PlayerTradeController>()) {
        local->Get<PlayerTradeController>()->AddPendingTradeRequest(player->Name());
    }
    TradeButton->SetActive(false);
    PlayerUIHandler::CreateAlert(player->Name() + " has been sent a trade request", Colors::White);
}

void CharacterMenu::SkillsClicked() {
    const Ref<PlayerStatsEquips> player = PlayerToDisplay;
    const Ref<Object> parent = Parent();
    if (!player || !parent) return;
    // A skills window already open beside this one wins: nothing is made and this window stays.
    for (const Ref<Object>& window : parent->Children()) {
        if (window->Name() == SkillsMenu::WindowName) return;
    }
    // The skills window belongs to the interface root, since this window is gone before it is made.
    const Ref<PlayerSpecialSkills> skills = player->Get<PlayerSpecialSkills>();
    // The callback holds the skills and not this window, which destroys itself below.
    InstantiateAsync(parent.Pointer(), SkillsMenu_asset, Placement(parent), [skills](const Ref<SkillsMenu>& menu) {
        if (skills) menu->Init(skills);
    });
    TheObject()->DestroyObject();
}

// Undoes what Init set up, so that neither a later change of the player nor the rank answer calls
// into a window that is gone.
void CharacterMenu::OnDestroy() {
    if (PlayerToDisplay) PlayerToDisplay->ChangedEventDispatcher.Remove(this);
    Ranks_operation.Abort();
}

}  // namespace vh
