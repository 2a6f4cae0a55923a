#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Texture;
class UIItem;
class UiImage;

/// Beside an item picture: a whip is shown bent as it hangs in the hand, by photographing a whip far away from the
/// world once for every whip shown.
class WhipUIItem final : public Component {
public:
    /// A whip drawn as a bent sprite, its grip at the place that the snapshot's pivot marks.
    Asset<Template> Whip_template;
    Ref<UiImage> TheImage;
    /// The picture taken last.
    std::shared_ptr<Texture> WhipSnapshot;

    void Describe(Members& members) override;

private:
    void OnCreate() override;
    void OnItemChanged();

    Ref<UIItem> Item;
};

}  // namespace vh
