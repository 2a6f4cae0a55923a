#pragma once

#include <vector>

#include "backend/database/database.h"
#include "engine/audio/sound.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Message;
class SpriteRenderer;

/// The area's vending stand: a shared market where players put items up at their own prices. It reads the area's
/// listings from the database, piles their pictures on its top, and follows the room's word of listings that arrive
/// and units that are bought.
class Vendor final : public Component {
public:
    /// The stand of the active area, if it has one.
    static Ref<Vendor> Find();

    /// (wasAdded, row): a listing arrived, or one unit of it was bought.
    Event<bool, DatabaseObject> VendorChangedDispatcher;

    /// The listings, in load order and then as they arrive.
    const std::vector<DatabaseObject>& Items() const { return m_Items; }

    Asset<Sound> VendorItemBought_sound, VendorItemSold_sound;
    /// One item's picture on the stand.
    AssetReference<Template> ItemSprite_asset = "Vendor Item Sprite";
    Ref<SpriteRenderer> VendorTop;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void LoadItems();
    void AddItems(const DatabaseRows& rows);
    void PlaceSprite(const DatabaseObject& row);
    bool OnServerMessage(const Message& message);
    void Bounce();
    Routine BounceRoutine();

    std::vector<DatabaseObject> m_Items;
    DatabaseOperation Load_operation;
    Task Bouncing;
};

}  // namespace vh
