/*
 * Lists the guilds and shows the chosen one on a card, from which the player can join, leave,
 * disband or open the member windows. OnStart loads the rows, UpdateMenu sorts them and builds the
 * list, and a click leads to SelectGuild, which fills the card and starts two loads, for the
 * members and for the flag, whose answers complete it later. Guild rows are held by shared pointer
 * in m_GuildsList, in Shown and in the member window, so a change made through one is seen by the
 * others. Joining and leaving edit that local row without waiting for a reply.
 */
#include "screens/guild/guilds_menu.h"

#include <algorithm>

#include "backend/multiplayer.h"
#include "core/numbers_extensions.h"
#include "core/stats/stat_constants.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/net/encoding.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "screens/guild/guild_member_menu.h"
#include "screens/previews/player_preview.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/menus/game_menu.h"
#include "world/guilds/guild_utilities.h"

namespace vh {
namespace {

using Permissions = StatConstants::GuildPermissions;

// Where the members' figures stand on the card, in its units.
constexpr int CrowdLeft = -270, CrowdRight = 259, CrowdLow = -62, CrowdHigh = 40;
constexpr float FigureScale = 0.5f;

// Without a primary service the message is dropped, and the caller is not told.
void Send(const auto&... values) {
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) service->Send(values...);
}

Ref<PlayerOtherData> LocalSocial() {
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    return local ? local->Get<PlayerOtherData>() : nullptr;
}

// Empty both for a player without a guild and while there is no local player.
std::string LocalGuild() {
    const Ref<PlayerOtherData> social = LocalSocial();
    return social ? social->Guild() : std::string();
}

std::vector<std::string> NamesIn(const DatabaseObject& guild, std::string_view attribute) {
    return SplitList(guild.GetString(attribute, ""));
}

/// Writes a list of names back; a list that has become empty is no attribute at all, as the database keeps it.
void StoreNames(DatabaseObject& guild, std::string_view attribute, const std::vector<std::string>& names) {
    if (names.empty()) {
        guild.Remove(attribute);
    } else {
        guild.Set(attribute, Join(names, ","));
    }
}

void ShowButton(const Ref<Button>& button, bool shown) {
    if (button) button->TheObject()->SetActive(shown);
}

/// A total that a row lacks counts as none.
double Total(const DatabaseObject& guild, std::string_view attribute) {
    // A value held as anything but a double counts as 0 too, so the sorting has a number for every
    // guild.
    const DatabaseObject::Value value = guild.GetValue(attribute, 0.0);
    const double* number = std::get_if<double>(&value);
    return number ? *number : 0;
}

}  // namespace

VH_DESCRIBE(GuildsMenu, Component, GuildRow_template, PlayerPreview_template, GuildMemberMenu_asset, ScrollListArea,
            PlayersPreviewArea, CrowdGround, GuildName_txt, Info_txt, Alert_txt, Leave_btn, Join_btn, YesConfirm_btn,
            NoConfirm_btn, Members_btn, PendingMembers_btn, Sort_dropDown, GuildFlag_, JoinGuild, LeaveGuild,
            YesDisbandGuild, NoDisbandGuild, ViewMembers, ViewPendingMembers)

std::size_t GuildsMenu::MemberCount(const DatabaseObject& guild) { return NamesIn(guild, "m").size(); }

std::uint32_t GuildsMenu::Capacity(const DatabaseObject& guild) {
    // Only so many expansions can be bought; a larger number in a row buys nothing more.
    const auto expansions =
        std::clamp<std::int64_t>(guild.GetInteger<std::int64_t>("expands", 0), 0, StatConstants::GUILD_MAX_EXPANSIONS);
    // Each expansion adds 5 places: none leaves the base number, and two, where the maximum allows
    // them, give 10 more.
    return StatConstants::MAX_GUILD_MEMBERS + 5 * static_cast<std::uint32_t>(expansions);
}

bool GuildsMenu::SortGuildsByName(const DatabaseObject& a, const DatabaseObject& b) {
    // Compared in lower case, so "apple" comes before "Bear". Names that differ only in case count
    // as equal here.
    return ToLower(a.Key) < ToLower(b.Key);
}

bool GuildsMenu::SortGuildsByNumberOfMembers(const DatabaseObject& a, const DatabaseObject& b) {
    // Greater-than puts the largest first: 30 members come before 12. The two orders below work
    // the same way.
    return MemberCount(a) > MemberCount(b);
}

bool GuildsMenu::SortGuildsByContribution(const DatabaseObject& a, const DatabaseObject& b) {
    return Total(a, "tContr") > Total(b, "tContr");
}

bool GuildsMenu::SortGuildsByLevels(const DatabaseObject& a, const DatabaseObject& b) {
    return Total(a, "tLvls") > Total(b, "tLvls");
}

void GuildsMenu::OnStart() {
    // The label's own text is kept before SelectGuild(nullptr) empties the label; taken later, the
    // question about disbanding would be lost. ShowConfirmation puts it back when it is needed.
    if (Alert_txt) DisbandAlert = Alert_txt->Text();
    SelectGuild(nullptr);
    if (ScrollListArea) ScrollListArea->DestroyChildren();
    ShowConfirmation(false);
    if (Sort_dropDown) Sort_dropDown->ChangedDispatcher.Add(this, &GuildsMenu::Relist);
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    // Without a service and its client the list stays empty, and nothing here asks again.
    if (!service || !service->TheClient()) return;
    GuildsLoad_operation = service->TheClient()->Database.LoadRange(
        "Guilds", {}, {}, MostGuilds, {this, [this](const DatabaseRows& rows) { UpdateMenu(rows); }}, {}, true);
}

void GuildsMenu::OnDestroy() {
    // Looks for an active member window among the main UI's children and closes the first one
    // found, since it was opened from here and shares this window's guild row.
    if (const Ref<MainUI> ui = MainUI::TheMainUI()) {
        for (const Ref<Object>& child : ui->TheObject()->Children()) {
            if (!child->IsActive() || !child->Has<GuildMemberMenu>()) continue;
            if (const Ref<GameMenu> window = child->Get<GameMenu>()) window->CloseMenu();
            break;
        }
    }
    // The callbacks and the flag routine use this window, so all that is still under way is
    // stopped before it goes.
    FlagLoad_operation.Abort();
    FlagTask.Cancel();
    MembersLoad_operation.Abort();
    GuildsLoad_operation.Abort();
    if (GuildFlag_) GuildFlag_->SetTexture(nullptr);
}

// Sorts and lists the same row objects again, without a new request, so local edits to them are
// kept.
void GuildsMenu::Relist() {
    std::vector<GuildRow> guilds;
    for (const auto& [name, guild] : m_GuildsList) guilds.push_back(guild);
    UpdateMenu(std::move(guilds));
}

void GuildsMenu::UpdateMenu(const DatabaseRows& guilds) {
    std::vector<GuildRow> rows;
    rows.reserve(guilds.size());
    // Each row is copied into a shared object, because the list, the card and the member window
    // must all work on one and the same row.
    for (const DatabaseObject& guild : guilds) rows.push_back(std::make_shared<DatabaseObject>(guild));
    UpdateMenu(std::move(rows));
}

void GuildsMenu::UpdateMenu(std::vector<GuildRow> guilds) {
    using Order = bool (*)(const DatabaseObject&, const DatabaseObject&);
    // The drop-down's entries must stand in this order, since its index picks the comparison.
    static constexpr Order Orders[] = {&SortGuildsByName, &SortGuildsByNumberOfMembers, &SortGuildsByContribution,
                                       &SortGuildsByLevels};
    // An index outside 0 to 3 is drawn to the nearer end; without a drop-down the guilds are
    // sorted by name.
    const int choice = Sort_dropDown ? std::clamp(Sort_dropDown->Index(), 0, 3) : 0;
    const Order order = Orders[choice];
    // A stable sort, so guilds that compare equal, such as two with 12 members, keep the order in
    // which they came.
    std::stable_sort(guilds.begin(), guilds.end(),
                     [order](const GuildRow& a, const GuildRow& b) { return order(*a, *b); });

    // The vector holds its own shared pointers, so clearing the map does not free the rows that
    // Relist took from it.
    m_GuildsList.clear();
    for (const GuildRow& guild : guilds) m_GuildsList.insert_or_assign(guild->Key, guild);
    if (!ScrollListArea) return;
    ScrollListArea->DestroyChildren();
    if (!GuildRow_template) return;
    for (const GuildRow& guild : guilds) {
        const Ref<Object> row = Instantiate(GuildRow_template, Placement(ScrollListArea));
        if (const Ref<Object> name = row->FindDeepChild("guild name text")) {
            if (const Ref<Label> label = name->Get<Label>()) label->SetText(guild->Key);
        }
        if (const Ref<Object> members = row->FindDeepChild("guild members text")) {
            if (const Ref<Label> label = members->Get<Label>()) {
                label->SetText(fmt::format("members: {} / {}", MemberCount(*guild), Capacity(*guild)));
            }
        }
        if (const Ref<Button> button = row->Get<Button>()) {
            // The handler keeps the name, and ListGuildClicked looks up the row that the map holds
            // at the time of the click.
            button->ClickedDispatcher.Add(this, [this, name = guild->Key] { ListGuildClicked(name); });
        }
    }
}

void GuildsMenu::ListGuildClicked(const std::string& guildName) {
    // A click on the guild already shown does nothing, which spares loading its members and flag
    // again.
    if (Shown && Shown->Key == guildName) return;
    const auto found = m_GuildsList.find(guildName);
    if (found != m_GuildsList.end()) SelectGuild(found->second);
}

std::string GuildsMenu::LocalName() const {
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    return local ? local->Name() : std::string();
}

// Shows a guild, or empties the card for null. The pointer is taken by value, so the row stays
// alive even if its entry leaves the map.
void GuildsMenu::SelectGuild(GuildRow guild) {
    if (PlayersPreviewArea) PlayersPreviewArea->DestroyChildren();
    Shown = std::move(guild);
    // Closes a question left open for the guild shown before; the Yes button acts on Shown, which
    // has just changed.
    ShowConfirmation(false);
    if (CrowdGround) CrowdGround->SetActive(static_cast<bool>(Shown));
    if (!Shown) {
        if (GuildName_txt) GuildName_txt->SetText("");
        CardText.clear();
        TotalsText.clear();
        RefreshCard();
        if (Alert_txt) Alert_txt->SetText("");
        for (const Ref<Button>& button : {Join_btn, Leave_btn, Members_btn, PendingMembers_btn}) {
            ShowButton(button, false);
        }
        ShowFlagFrame(false);
        // Answers still on their way belong to a guild that is no longer shown.
        FlagLoad_operation.Abort();
        FlagTask.Cancel();
        MembersLoad_operation.Abort();
        return;
    }

    const DatabaseObject& row = *Shown;
    if (GuildName_txt) GuildName_txt->SetText(row.Key);
    std::vector<std::string> leaders = GuildUtilities::Leaders(row);
    // The card is drawn as rich text, so names and the description are escaped; a name with a tag
    // in it would otherwise change the look of the text after it.
    for (std::string& leader : leaders) leader = RichText::Escape(leader);
    CardText = fmt::format("Leaders: {}\nMembers: {} / {}", Join(leaders, ","), MemberCount(row), Capacity(row));
    // Read without a default, which the Contains test in front allows; a guild without the
    // attribute gets no such line.
    if (row.Contains("lvl")) CardText += fmt::format("\nLevel requirement: {}+", row.GetInteger<std::int64_t>("lvl"));
    if (row.GetBool("share", false)) CardText += "\n<color=green>Has global XP sharing!</color>";
    CardText += "\n\n" + RichText::Escape(row.GetString("d", ""));
    // The totals of the guild shown before must not stand over the new card while its members are
    // loading.
    TotalsText.clear();
    RefreshCard();

    MembersLoad_operation.Abort();
    std::vector<std::string> members = NamesIn(row, "m");
    // The request takes no more than MaxKeys names, so in a larger guild the figures and totals
    // cover just the first ones, while the card's member count covers all.
    if (members.size() > Database::MaxKeys) members.resize(Database::MaxKeys);
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (!members.empty() && service && service->TheClient()) {
        MembersLoad_operation =
            service->TheClient()->Database.Load("PlayerObjects", members, {this, &GuildsMenu::MembersLoaded});
    }

    ShowButtons(row);

    FlagLoad_operation.Abort();
    FlagTask.Cancel();
    // The former download and routine are stopped first; otherwise a slow flag of the last guild
    // could replace the one asked for now.
    FlagTask = Run(LoadFlag(row.Key));
}

void GuildsMenu::ShowButtons(const DatabaseObject& guild) {
    const std::string local = LocalName();
    const std::string localGuild = LocalGuild();
    // The test for an empty name keeps a player without a guild from ever counting as a member.
    const bool ownGuild = !localGuild.empty() && localGuild == guild.Key;
    ShowButton(Leave_btn, ownGuild);
    ShowButton(Join_btn, false);
    if (!ownGuild) {
        const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
        // A guild without a requirement asks for level 1. With a requirement of 20, a player of
        // level 19 gets no join button and one of level 20 does.
        const std::int64_t required = guild.GetInteger<std::int64_t>("lvl", 1);
        if (player && localGuild.empty() && required <= std::int64_t{player->Level}) {
            ShowButton(Join_btn, true);
            const std::vector<std::string> pending = NamesIn(guild, "pending");
            if (Join_btn) {
                // A player who already waits sees the button but cannot press it. It is set both
                // ways, because the same button serves each guild shown.
                Join_btn->SetInteractable(std::find(pending.begin(), pending.end(), local) == pending.end());
            }
        }
    }
    ShowButton(Members_btn, true);
    // StoreNames removes an empty list, so this button goes when the last request has been
    // answered and the guild is selected again.
    ShowButton(PendingMembers_btn,
               GuildUtilities::HasGuildPermission(local, Permissions::Officer, guild) && guild.Contains("pending"));
}

// Takes the name by value, because the routine may be suspended after its caller's string is gone.
Routine GuildsMenu::LoadFlag(std::string guildName) {
    FlagLoad_operation =
        WebLoadOperationBytes::GetURL(Multiplayer::ServerEnvBaseURL() + "/GuildFlag?g=" + UrlEncode(guildName));
    // A handle of its own, because FlagLoad_operation may be given another download during the
    // wait.
    const WebLoadOperationBytes download = FlagLoad_operation;
    co_await download.Done();
    // A failed download leaves the flag as it was.
    if (download.StatusCode() != 200) co_return;
    const std::string& reply = download.LoadedDataString();
    // An empty reply with status 200 means that there is no flag to show, so the frame is hidden.
    if (reply.empty()) {
        ShowFlagFrame(false);
        co_return;
    }
    const Asset<Texture> picture = Texture::Decode(AsBytes(reply));
    // Data that does not decode leaves the picture and its frame as they were.
    if (!picture || !GuildFlag_) co_return;
    GuildFlag_->SetTexture(picture);
    ShowFlagFrame(true);
}

void GuildsMenu::ShowFlagFrame(bool shown) {
    if (!GuildFlag_) return;
    // The picture's parent is switched, so that the border goes together with the picture.
    if (const Ref<Object> frame = GuildFlag_->TheObject()->Parent()) frame->SetActive(shown);
}

void GuildsMenu::ShowConfirmation(bool shown) {
    ShowButton(YesConfirm_btn, shown);
    ShowButton(NoConfirm_btn, shown);
    if (!Alert_txt) return;
    // SelectGuild(nullptr) may have emptied the label, so the kept text is written again each
    // time.
    if (shown) Alert_txt->SetText(DisbandAlert);
    Alert_txt->TheObject()->SetActive(shown);
}

void GuildsMenu::RefreshCard() {
    // The totals stand above the rest. They arrive later than CardText, so the two are kept apart
    // and joined anew at each refresh.
    if (Info_txt) Info_txt->SetRichText(TotalsText + CardText);
}

void GuildsMenu::MembersLoaded(const DatabaseRows& rows) {
    // The first row tells whose members these are; an answer for a guild other than the one shown
    // is dropped.
    if (rows.empty() || !Shown || rows.front().GetString("guild", "") != Shown->Key) return;
    const std::size_t count = rows.size();
    std::vector<int> xs(count), ys(count);
    for (int& x : xs) x = Random::Integer(CrowdLeft, CrowdRight + 1);
    for (int& y : ys) y = Random::Integer(CrowdLow, CrowdHigh + 1);
    // Ascending, so the loop below, which runs from the last index, takes the highest first: 30,
    // -10, 5 become -10, 5, 30, and the figure at 30 is made first.
    std::sort(ys.begin(), ys.end());

    std::uint64_t levels = 0, contributions = 0;
    // The highest stand furthest back, so they are made first and drawn behind.
    for (std::size_t i = count; i-- > 0;) {
        const DatabaseObject& row = rows[i];
        // A row without a level counts as 1 and one without a contribution as 0.
        levels += row.GetInteger<std::uint32_t>("lvl", 1);
        contributions += row.GetInteger<std::uint32_t>("guildC", 0);
        // Stands after the sums, so the totals are right even when no figures can be made.
        if (!PlayersPreviewArea || !PlayerPreview_template) continue;
        const Ref<Object> figure = Instantiate(PlayerPreview_template, Placement(PlayersPreviewArea));
        figure->SetScale(FigureScale);
        if (const Ref<UiRect> rect = figure->Get<UiRect>()) {
            rect->SetAnchoredPosition(Vec2(static_cast<float>(xs[i]), static_cast<float>(ys[i])));
        }
        if (const Ref<PlayerPreview> preview = figure->Get<PlayerPreview>()) {
            preview->SetShowUpgrades(false);
            preview->SetTo(row);
        }
    }
    TotalsText =
        fmt::format("Total levels: {}\nTotal contributions: {}\n", ToCommaString(levels), ToCommaString(contributions));
    RefreshCard();
}

void GuildsMenu::JoinGuild() {
    if (!Shown) return;
    Send("joinGuild", Shown->Key);
    ShowButton(Join_btn, false);
    // The name is added to the local row at once, so that ShowButtons finds it when this guild is
    // selected again and keeps the join button from being pressed twice.
    std::vector<std::string> pending = NamesIn(*Shown, "pending");
    pending.push_back(LocalName());
    StoreNames(*Shown, "pending", pending);
}

void GuildsMenu::LeaveGuild() {
    if (!Shown) return;
    ShowButton(Leave_btn, false);
    const std::string local = LocalName();
    // The only leader is asked first, since his leaving disbands the guild; nothing is sent until
    // he confirms. With two leaders, either one leaves at once.
    if (GuildUtilities::TotalLeaders(*Shown) == 1 &&
        GuildUtilities::HasGuildPermission(local, Permissions::Leader, *Shown)) {
        ShowConfirmation(true);
        return;
    }
    std::vector<std::string> members = NamesIn(*Shown, "m");
    std::erase(members, local);
    StoreNames(*Shown, "m", members);
    Send("leaveGuild");
}

void GuildsMenu::NoDisbandGuild() {
    ShowConfirmation(false);
    // LeaveGuild hid the button before it asked, so a refusal has to bring it back.
    ShowButton(Leave_btn, true);
}

void GuildsMenu::YesDisbandGuild() {
    ShowConfirmation(false);
    // Disbanding sends the same message as leaving.
    Send("leaveGuild");
    // The key is read from Shown, so this must come before SelectGuild(nullptr); and the row must
    // be gone before Relist, which would list it again.
    if (Shown) m_GuildsList.erase(Shown->Key);
    Relist();
    SelectGuild(nullptr);
}

void GuildsMenu::ViewMembers() { CreateGuildListMenu(GuildMemberMenu::GuildMemberMenuType::MEMBERS); }

void GuildsMenu::ViewPendingMembers() { CreateGuildListMenu(GuildMemberMenu::GuildMemberMenuType::PENDING); }

void GuildsMenu::CreateGuildListMenu(GuildMemberMenu::GuildMemberMenuType type) {
    if (!Shown) return;
    // The window is made asynchronously, so the guild is captured now: the player may have chosen
    // another before it is ready.
    InstantiateAsync(this, GuildMemberMenu_asset, Placement(TheObject()->Parent()),
                     [this, type, guild = Shown](const Ref<GuildMemberMenu>& menu) {
                         menu->Init(type, guild);
                         menu->GuildModifiedDispatcher.Add(this, [this] {
                             // Looks the guild up by name after the list is rebuilt. SelectGuild
                             // is called directly, because ListGuildClicked would return early for
                             // the guild already shown and leave the old card and buttons.
                             const std::string shown = Shown ? Shown->Key : std::string();
                             Relist();
                             const auto found = m_GuildsList.find(shown);
                             if (found != m_GuildsList.end()) SelectGuild(found->second);
                         });
                     });
}

}  // namespace vh
