/*
 * One window both creates a guild and edits the one the player belongs to. OnStart picks the mode
 * from the local player's guild: creating needs a typed name, while editing locks the name and
 * loads the guild, after which GuildLoaded opens the controls to a chief. TryCreateOrEditGuild
 * checks the fields and sends the request. Creation waits for the server's answer in
 * OnServerMessage before coins are taken; an edit closes the window at once.
 */
#include "screens/guild/create_guild_menu.h"

#include "backend/message.h"
#include "core/asset_loader_extensions.h"
#include "core/helpers/swear_filter.h"
#include "core/numbers_extensions.h"
#include "core/stats/all_stats.h"
#include "core/stats/stat_constants.h"
#include "engine/base/enum_names.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/player_ui_handler.h"
#include "shell/menus/game_menu.h"
#include "world/guilds/guild_utilities.h"

namespace vh {
namespace {

using Permissions = StatConstants::GuildPermissions;

/// What file names may not hold on any platform that the game runs on.
constexpr std::string_view FileNameForbidden = "\"<>|:*?\\/";

// The cast matters where char is signed: bytes above 127, as in accented UTF-8 letters, would be
// negative there and count as control characters.
bool ForbiddenInFileNames(char c) {
    return static_cast<unsigned char>(c) < 32 || FileNameForbidden.find(c) != std::string_view::npos;
}

// Empty when there is no local player, no social data or no guild; callers read an empty name as
// the sign to create one.
std::string LocalGuild() {
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    const Ref<PlayerOtherData> social = local ? local->Get<PlayerOtherData>() : nullptr;
    return social ? social->Guild() : std::string();
}

void Show(const auto& element, bool shown) {
    if (element) element->TheObject()->SetActive(shown);
}

/// A level requirement goes out as a byte; a field that holds no such number gives none.
std::optional<std::uint8_t> LevelRequirement(const std::string& field, bool emptyIsZero) {
    // An empty field means 0 when creating but is refused when editing. Text such as "300" does
    // not fit a byte and gives none in both modes.
    if (field.empty()) return emptyIsZero ? std::optional<std::uint8_t>(0) : std::nullopt;
    return Parse<std::uint8_t>(field);
}

constexpr std::string_view LevelRefusal = "The level requirement must be a number from 0 to 255.";

}  // namespace

VH_DESCRIBE(CreateGuildMenu, Component, GuildFlagMenu_asset, GuildName_txt, LevelReq_txt, GuildDesc_txt, Price_txt,
            Alert_txt, Create_btn, EditFlag_btn, TryCreateOrEditGuild, CreateGuildFlagMenu)

void CreateGuildMenu::OnStart() {
    if (Price_txt) {
        Price_txt->SetText("Creating a guild will cost you " + ToCommaString(StatConstants::GUILD_PRICE) + " coins.");
    }
    ShowAlert("");
    // A new guild has no name yet; OnGuildNameTextChanged enables the button once one is typed.
    if (Create_btn) Create_btn->SetInteractable(false);
    if (GuildName_txt) GuildName_txt->ChangedDispatcher.Add(this, &CreateGuildMenu::OnGuildNameTextChanged);
    if (LevelReq_txt) LevelReq_txt->SetValidator(&CreateGuildMenu::OnValidateLevelReqText);
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &CreateGuildMenu::OnServerMessage);

    const std::string guild = LocalGuild();
    Editing = !guild.empty();
    if (!Editing) {
        Show(EditFlag_btn, false);
        return;
    }
    // Whether the player may edit is not known until the guild has loaded, so both buttons stay
    // hidden until GuildLoaded decides.
    Show(Create_btn, false);
    Show(EditFlag_btn, false);
    Show(Price_txt, false);
    if (GuildName_txt) {
        GuildName_txt->SetText(guild);
        GuildName_txt->SetReadOnly(true);
        GuildName_txt->SetTextTint({1, 1, 1, 1});
        if (const Ref<UiImage> background = GuildName_txt->Get<UiImage>()) background->SetEnabled(false);
    }
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (service && service->TheClient()) {
        GuildLoad_operation =
            service->TheClient()->Database.Load("Guilds", guild, {this, &CreateGuildMenu::GuildLoaded});
    }
}

void CreateGuildMenu::OnDestroy() {
    if (GuildName_txt) GuildName_txt->ChangedDispatcher.Remove(this);
    // The name field, the validator, the dispatcher and the load were all tied to this window in
    // OnStart, and each is released here.
    if (LevelReq_txt) LevelReq_txt->SetValidator({});
    NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this);
    GuildLoad_operation.Abort();
}

void CreateGuildMenu::GuildLoaded(const std::optional<DatabaseObject>& guild) {
    // Without a row the window stays as OnStart left it, with both buttons hidden.
    if (!guild) return;
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    // The result is kept because TryCreateOrEditGuild tests it again before it sends an edit.
    PlayerIsChief = local && GuildUtilities::HasGuildPermission(local->Name(), Permissions::Chief, *guild);
    if (const Ref<GameMenu> window = Get<GameMenu>(); window && window->Title_txt) {
        window->Title_txt->SetText("Edit Guild");
    }
    if (LevelReq_txt) LevelReq_txt->SetText(std::to_string(guild->GetInteger<std::int64_t>("lvl", 1)));
    if (GuildDesc_txt) GuildDesc_txt->SetText(guild->GetString("d", ""));
    if (PlayerIsChief) {
        Show(Create_btn, true);
        if (Create_btn) {
            if (const Ref<Label> caption = Create_btn->Caption()) caption->SetText("EDIT");
            Create_btn->SetInteractable(true);
        }
        // The flag editor comes with its own window; until the content has one there is nothing to open.
        Show(EditFlag_btn, static_cast<bool>(GuildFlagMenu_asset));
        return;
    }
    // Other members still see the level and description filled in above, but cannot change them.
    ShowAlert("Cannot edit guild, you are not a " + ToLower(EnumName(Permissions::Chief)) + ".");
    if (GuildDesc_txt) GuildDesc_txt->SetReadOnly(true);
    if (LevelReq_txt) LevelReq_txt->SetReadOnly(true);
}

void CreateGuildMenu::OnGuildNameTextChanged(const std::string& text) {
    // Only an empty name or a leading space is caught while typing; RefuseGuildName makes the
    // other checks on the click.
    if (Create_btn) Create_btn->SetInteractable(!text.empty() && text.front() != ' ');
}

char32_t CreateGuildMenu::OnValidateLevelReqText(const std::string&, int, char32_t character) {
    // Returning 0 rejects the character. Only digits pass, so no sign can be typed, but "999" can;
    // LevelRequirement catches the range later.
    return character >= U'0' && character <= U'9' ? character : 0;
}

std::optional<std::string> CreateGuildMenu::RefuseGuildName(const std::string& name) {
    const bool slash = name.find('/') != std::string::npos;
    const bool dotted = name.find('.') != std::string::npos;
    // A slash is refused in any name, the other forbidden characters only beside a dot: "A:B"
    // passes and "A:B.C" does not.
    if (slash || (dotted && std::any_of(name.begin(), name.end(), ForbiddenInFileNames))) {
        return "Invalid characters in guild name.";
    }
    if (SwearFilter::ContainsProfanity(name)) return "Cannot use profanity in guild name.";
    // The trailing space makes this match a whole word: "THE Lions" is refused, "Theatre" is not.
    if (ToLower(name).starts_with("the ")) return "Please do not prefix name with \"The \".";
    return std::nullopt;
}

void CreateGuildMenu::TryCreateOrEditGuild() {
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    if (!local) return;
    const std::string level = LevelReq_txt ? LevelReq_txt->Text() : std::string();
    const std::string description = GuildDesc_txt ? GuildDesc_txt->Text() : std::string();
    // The guild is looked up again at the click, so the choice follows the player's state now and
    // not the one at opening.
    if (LocalGuild().empty()) {
        // The price is widened to a signed type, so a negative coin count compares as too little.
        // Nothing is deducted until the server confirms.
        if (local->Coins < std::int64_t{StatConstants::GUILD_PRICE})
            return ShowAlert("Not enough money to create a guild.");
        const std::string name = GuildName_txt ? GuildName_txt->Text() : std::string();
        if (const std::optional<std::string> refusal = RefuseGuildName(name)) return ShowAlert(*refusal);
        const std::optional<std::uint8_t> requirement = LevelRequirement(level, true);
        if (!requirement) return ShowAlert(std::string(LevelRefusal));
        const std::string masked = SwearFilter::RemoveProfanity(description);
        // The span only views the text, so the masked description needs a name that lives until
        // its bytes are copied into the message.
        const ByteSpan bytes = AsBytes(masked);
        NetworkService::PrimaryService()->Send("createGuild", name, Bytes(bytes.begin(), bytes.end()), *requirement);
        // Prevents a second request while this one is pending; "guildCreateFailed" brings the
        // button back.
        Show(Create_btn, false);
        return;
    }
    if (!PlayerIsChief) return;
    const std::optional<std::uint8_t> requirement = LevelRequirement(level, false);
    if (!requirement) return ShowAlert(std::string(LevelRefusal));
    const std::string ascii = ToAscii(SwearFilter::RemoveProfanity(description));
    const ByteSpan bytes = AsBytes(ascii);
    NetworkService::PrimaryService()->Send("editGuild", *requirement, Bytes(bytes.begin(), bytes.end()));
    // No answer to an edit is awaited: OnServerMessage handles only the two replies about
    // creation.
    Close();
}

void CreateGuildMenu::CreateGuildFlagMenu() {
    const Ref<MainUI> ui = MainUI::TheMainUI();
    if (!ui || !GuildFlagMenu_asset) return;
    // The editor belongs to the interface; it stays when this window closes.
    InstantiateAsync(ui.Pointer(), GuildFlagMenu_asset, Placement(ui->TheObject()));
}

bool CreateGuildMenu::OnServerMessage(const Message& message) {
    if (message.Type() == "guildCreated") {
        if (const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1()) {
            // The coins go only now, so a refused creation costs nothing.
            local->RemoveItem(std::string(AllStats::COIN), StatConstants::GUILD_PRICE);
        }
        PlayerUIHandler::CreateAlert("Guild successfully created.", {1, 1, 1, 1});
        Close();
        return true;
    }
    if (message.Type() == "guildCreateFailed") {
        ShowAlert(message.GetString(0, ""));
        Show(Create_btn, true);
        return true;
    }
    return false;
}

void CreateGuildMenu::ShowAlert(const std::string& text) {
    if (Alert_txt) Alert_txt->SetText(text);
}

void CreateGuildMenu::Close() {
    // Closing goes through the GameMenu when there is one; otherwise the object is destroyed
    // directly.
    if (const Ref<GameMenu> window = Get<GameMenu>()) {
        window->CloseMenu();
    } else {
        TheObject()->DestroyObject();
    }
}

}  // namespace vh
