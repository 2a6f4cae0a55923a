/*
 * Tells the component registry about the types behind the game's screens, from chat and items to
 * guilds, shops and the bank. A single function makes one Add call per type, passing the type as a
 * template argument and nothing else. A type named there has to be declared by one of the headers
 * included here, and a header can declare several, as wallet_menu.h does. The function keeps no
 * state, so its result is whatever the registry records.
 */
#include "engine/scene/component.h"
#include "screens/bank/bank_menu.h"
#include "screens/bank/bargain_bin_menu.h"
#include "screens/bank/colorize_menu.h"
#include "screens/canvas/billboard_menu.h"
#include "screens/canvas/drawing_region.h"
#include "screens/chat/chat_handler.h"
#include "screens/chat/debug_menu.h"
#include "screens/emerald_shop/shout_menu.h"
#include "screens/emerald_shop/wallet_menu.h"
#include "screens/emeralds/donation_dates_menu.h"
#include "screens/emeralds/emerald_vendor_buy_menu.h"
#include "screens/emeralds/emerald_vendor_sell_menu.h"
#include "screens/emeralds/fame_menu.h"
#include "screens/emeralds/hall_of_fame_donation_menu.h"
#include "screens/guild/create_guild_menu.h"
#include "screens/guild/guild_announcements.h"
#include "screens/guild/guild_features_members_page.h"
#include "screens/guild/guild_features_menu.h"
#include "screens/guild/guild_flag_menu.h"
#include "screens/guild/guild_group_chat_menu.h"
#include "screens/guild/guild_member_menu.h"
#include "screens/guild/guild_permissions_menu.h"
#include "screens/guild/guilds_menu.h"
#include "screens/items/color_picker.h"
#include "screens/items/item_colorizer.h"
#include "screens/items/item_info_menu.h"
#include "screens/items/item_menu.h"
#include "screens/items/snapshot.h"
#include "screens/items/ui_item.h"
#include "screens/items/ui_item_box.h"
#include "screens/items/whip_ui_item.h"
#include "screens/messages/friend_log_on_alert.h"
#include "screens/messages/friend_menu.h"
#include "screens/messages/friend_slot_panel.h"
#include "screens/messages/messages_menu.h"
#include "screens/previews/player_head_preview.h"
#include "screens/previews/player_preview.h"
#include "screens/shop/shop_menu.h"
#include "screens/shop/upgrade_item_menu.h"
#include "screens/skills/skill_box.h"
#include "screens/skills/skills_menu.h"
#include "screens/trade/trade_menu.h"
#include "screens/trade/trade_request.h"
#include "screens/vending/vendor.h"
#include "screens/vending/vendor_buy_menu.h"
#include "screens/vending/vendor_item_panel.h"
#include "screens/vending/vendor_sell_menu.h"

namespace vh {

// Extending the screens takes two edits: the include above and an Add line in this list. The
// compiler reports a type whose header is missing, but nothing here reports a header whose type
// was never added. The registry belongs to the caller and is borrowed for the call.
void RegisterScreensComponents(ComponentRegistry& registry) {
    registry.Add<ChatHandler>();
    registry.Add<DebugMenu>();
    registry.Add<TalkBubble>();
    registry.Add<UIItem>();
    registry.Add<UIItemBox>();
    registry.Add<ItemColorizer>();
    registry.Add<ColorPicker>();
    registry.Add<WhipUIItem>();
    registry.Add<Snapshot>();
    registry.Add<ItemMenu>();
    registry.Add<ItemInfoMenu>();
    registry.Add<PlayerPreview>();
    registry.Add<TradeRequest>();
    registry.Add<MessagesMenu>();
    registry.Add<FriendLogOnAlert>();
    registry.Add<FriendMenu>();
    registry.Add<FriendSlotPanel>();
    registry.Add<PlayerHeadPreview>();
    registry.Add<GuildsMenu>();
    registry.Add<CreateGuildMenu>();
    registry.Add<GuildMemberMenu>();
    registry.Add<GuildPermissionsMenu>();
    registry.Add<GuildFeaturesMenu>();
    registry.Add<GuildFeaturesAnnouncementsPage>();
    registry.Add<CreateAnnouncementMenu>();
    registry.Add<GuildFeaturesMembersPage>();
    registry.Add<GuildGroupChatMenu>();
    registry.Add<GuildChatAlertBubble>();
    registry.Add<GuildFlagMenu>();
    registry.Add<SkillsMenu>();
    registry.Add<SkillBox>();
    registry.Add<Vendor>();
    registry.Add<VendorBuyMenu>();
    registry.Add<VendorItemPanel>();
    registry.Add<VendorSellMenu>();
    registry.Add<EmeraldVendorBuyMenu>();
    registry.Add<EmeraldVendorSellMenu>();
    registry.Add<FameMenu>();
    registry.Add<HallOfFameDonationMenu>();
    // Only the type is named here; its fields and bound methods are listed in its own source, by
    // VH_DESCRIBE.
    registry.Add<DonationDatesMenu>();
    registry.Add<ShopMenu>();
    registry.Add<ShopItemPanel>();
    registry.Add<UpgradeItemMenu>();
    registry.Add<BankMenu>();
    registry.Add<BargainBinMenu>();
    registry.Add<ColorizeMenu>();
    registry.Add<DrawingRegion>();
    registry.Add<BillboardMenu>();
    registry.Add<TradeMenu>();
    // WalletMenu shares wallet_menu.h with RewardedEmeraldsMenu and EmeraldShopSign below: one
    // include serves the three, but each still needs its own Add.
    registry.Add<WalletMenu>();
    // WalletMenu::ShoutSetupClicked creates this window by instantiating a template.
    registry.Add<ShoutMenu>();
    // WalletMenu::GetEmeraldsClicked reaches this window through an asset name, without using the
    // C++ type.
    registry.Add<RewardedEmeraldsMenu>();
    registry.Add<EmeraldShopSign>();
}

}  // namespace vh
