/*
 * Keeps the area's listings in m_Items, shows them as sprites on the stand, and updates both from
 * two room messages. The area scan and the single row loaded for "vendorIGive" both end in
 * AddItems, while "vendorIRemove" takes one unit off a listing already held. A row's key ties
 * everything together: it is in the message, on the row and is the name of the sprite object.
 * Listeners of VendorChangedDispatcher get the row itself, and Items() holds the full list.
 */
#include "screens/vending/vendor.h"

#include "backend/client.h"
#include "backend/message.h"
#include "core/helpers/easing.h"
#include "core/helpers/utils.h"
#include "core/main.h"
#include "core/stats/all_stats.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "session/network_service.h"
#include "world/drops/item_upgrades.h"

namespace vh {
namespace {

constexpr std::uint32_t ScanLimit = 3000;
/// Pictures placed from the first load; listings that arrive later always get theirs.
constexpr std::size_t MaxSpritesPerLoad = 30;
constexpr float SoundVolume = 0.8f;
constexpr float BounceSeconds = 0.5f;
/// Keeps the pictures off the front and back edges of the top.
constexpr float TopMargin = 0.08f;

}  // namespace

VH_DESCRIBE(Vendor, Component, VendorItemBought_sound, VendorItemSold_sound, ItemSprite_asset, VendorTop)

Ref<Vendor> Vendor::Find() { return Object::FindOfType<Vendor>(); }

void Vendor::OnStart() {
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &Vendor::OnServerMessage);
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) {
        service->QueueOnRoomAction({this, &Vendor::LoadItems});
        return;
    }
    // A stand that is there before the player waits for the sign-in, then for the room.
    NetworkService::PrimaryConnectedToServiceDispatcher->Add(this, [this] {
        // The handler takes itself off at its first call. AddItems only appends, so loading again
        // on a later connection would list every row twice.
        NetworkService::PrimaryConnectedToServiceDispatcher->Remove(this);
        if (const Ref<NetworkService> service = NetworkService::PrimaryService()) {
            service->QueueOnRoomAction({this, &Vendor::LoadItems});
        }
    });
}

void Vendor::OnDestroy() {
    Load_operation.Abort();
    NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this);
}

// Asks for the rows whose "vndr" value names the active area, such as "vendor area 4" when
// Utils::Area() gives 4, and for at most ScanLimit of them.
void Vendor::LoadItems() {
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (!service || !service->TheClient()) return;
    // Buying names a listing by its key, so the scan must bring the keys along. A failed scan leaves the stand bare.
    Load_operation = service->TheClient()->Database.LoadRange(
        "VendedItems", {{"vndr", "vendor area " + std::to_string(Utils::Area())}}, {"amt", "i", "price", "promot", "p"},
        ScanLimit, {this, &Vendor::AddItems}, {this, [](const BackendException&) {}}, true);
}

// The limit counts positions within this call, not sprites on the stand. If the scan brings 50
// rows, all 50 join m_Items, but only the first 30 get a sprite and raise the event. A call with
// one row starts again at index 0, so that row gets both however full the stand is.
void Vendor::AddItems(const DatabaseRows& rows) {
    m_Items.insert(m_Items.end(), rows.begin(), rows.end());
    for (std::size_t index = 0; index < rows.size() && index < MaxSpritesPerLoad; ++index) {
        PlaceSprite(rows[index]);
        VendorChangedDispatcher.Raise(true, rows[index]);
    }
}

void Vendor::PlaceSprite(const DatabaseObject& row) {
    if (!ItemSprite_asset) return;
    const std::string type = row.GetString("i", "");
    // The base type chooses the picture and the item kind, while the full type is still needed for
    // the upgrade effect and the hue.
    const std::string base = ItemStat::StripUpgradesFromType(type);
    const Ref<Object> made = Instantiate(ItemSprite_asset.Address, Placement(TheObject()));
    // OnServerMessage looks the sprite up by this name when the last unit is sold.
    made->SetName(row.Key);
    const Ref<SpriteRenderer> renderer = made->Get<SpriteRenderer>();
    if (!renderer) return;
    renderer->Sprite = Main::GetEquipSprite(base);
    if (Rendering::QualityLevel() >= 3) {
        if (const Ref<ItemUpgrades> upgrades = made->Get<ItemUpgrades>()) upgrades->UpdateEffect(type, true);
    }
    if (type.find("_c") != std::string::npos) {
        // The hue comes as hundredths, so 50 becomes 0.5.
        renderer->Hue = static_cast<float>(ItemStat::GetColorizedHue(type)) / 100;
    }
    // The turn must come before the bounds are read below, because a turned picture covers a
    // different width and height.
    if (AllStats::GetItemKind(base) == AllStats::ItemKind::WEAPON) {
        made->SetLocalAngles({0, 0, static_cast<float>(Random::Integer(0, 360))});
    }

    // Anywhere on the stand, with the whole picture inside the stand's own.
    const Ref<SpriteRenderer> stand = Get<SpriteRenderer>();
    if (!stand) return;
    const Bounds within = stand->WorldBounds();
    const Bounds picture = renderer->WorldBounds();
    // The picture's centre need not lie at the object's position, so the range is shifted by the
    // difference. Take a stand from 0 to 10, a picture reaching 1 to each side and an offset of
    // 0.5: low is 0.5 and high is 8.5. At 0.5 the centre lies at 1 and the left edge at 0; at 8.5
    // the right edge lies at 10.
    const Vec3 offset = picture.Center - made->Position();
    Vec3 position = made->Position();
    for (int axis = 0; axis < 2; ++axis) {
        const float low = within.Min()[axis] + picture.Extents[axis] - offset[axis];
        const float high = within.Max()[axis] - picture.Extents[axis] - offset[axis];
        position[axis] = Random::Range(low, high);
    }
    if (VendorTop) {
        const Bounds top = VendorTop->WorldBounds();
        position.z = Random::Range(top.Min().z + TopMargin, top.Max().z - TopMargin);
    }
    made->SetPosition(position);
}

// Returns true for the two message types handled here and false for all others. "vendorIGive"
// brings only a key, so the row is loaded first, and the sound and bounce wait until it has
// arrived; a row that is not found changes nothing.
bool Vendor::OnServerMessage(const Message& message) {
    if (message.Type() == "vendorIGive") {
        const Ref<NetworkService> service = NetworkService::PrimaryService();
        if (service && service->TheClient()) {
            service->TheClient()->Database.Load("VendedItems", message.GetString(0),
                                                {this,
                                                 [this](const std::optional<DatabaseObject>& row) {
                                                     if (!row) return;
                                                     AddItems({*row});
                                                     if (const Ref<AudioSource> source = Get<AudioSource>();
                                                         source && VendorItemSold_sound) {
                                                         source->PlayOnce(VendorItemSold_sound, SoundVolume);
                                                     }
                                                     Bounce();
                                                 }},
                                                {this, [](const BackendException&) {}});
        }
        return true;
    }
    if (message.Type() == "vendorIRemove") {
        const std::string& key = message.GetString(0);
        for (auto row = m_Items.begin(); row != m_Items.end(); ++row) {
            if (row->Key != key) continue;
            const auto units = row->GetInteger<std::uint32_t>("amt", 0);
            // The amount is unsigned, so a row already at 0 is held there instead of wrapping
            // round to 4294967295.
            row->Set("amt", units == 0 ? 0 : units - 1);
            // Copied before the erase below, because listeners still need the key and the lowered
            // amount. An "amt" of 0 tells them that the listing is sold out.
            const DatabaseObject lowered = *row;
            if (units <= 1) {
                m_Items.erase(row);
                if (const Ref<Object> sprite = TheObject()->Child(key)) sprite->DestroyObject();
            }
            VendorChangedDispatcher.Raise(false, lowered);
            // The loop has to stop here, as the erase may have made the iterator invalid.
            break;
        }
        if (const Ref<AudioSource> source = Get<AudioSource>(); source && VendorItemBought_sound) {
            source->PlayOnce(VendorItemBought_sound, SoundVolume);
        }
        Bounce();
        return true;
    }
    return false;
}

void Vendor::Bounce() {
    // A bounce still running is stopped first; otherwise two routines would set the scale in the
    // same frames.
    Bouncing.Cancel();
    Bouncing = Run(BounceRoutine());
}

Routine Vendor::BounceRoutine() {
    // Width and height ease from 1.2 and depth from 0.7, all towards 1. After 0.25 of the 0.5
    // seconds the share is 0.5.
    for (float elapsed = 0; elapsed < BounceSeconds; elapsed += Time::Delta()) {
        const float share = elapsed / BounceSeconds;
        const float across = Easing::EaseOutBounce(1.2f, 1, share);
        SetScale({across, across, Easing::EaseOutBounce(0.7f, 1, share)});
        co_await NextFrame();
    }
    // The loop ends before a share of 1 is ever applied, so the exact resting scale is set here.
    SetScale({1, 1, 1});
}

}  // namespace vh
