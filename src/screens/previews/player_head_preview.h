#pragma once

#include "engine/scene/component.h"

namespace vh {

class DatabaseObject;
class UIItem;
class UiImage;

/// A player's head in interface pictures, as in friend slots and the friend log-on notice.
class PlayerHeadPreview final : public Component {
public:
    /// From the player's stored row of "PlayerObjects".
    void SetTo(const DatabaseObject& playerObject);

    void Describe(Members& members) override;

private:
    Ref<UiImage> Hair, HeadTop, HeadBottom, Eyes, Mustache, Beard;
    Ref<UIItem> Helmet;
};

}  // namespace vh
