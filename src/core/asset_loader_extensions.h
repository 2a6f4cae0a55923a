#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace vh {

class Sound;

using SoundClipReference = AssetReference<Sound>;

/// Names a template whose root must carry each of the given components.
template <class... Components>
struct TemplateReference : AssetReference<Template> {
    using AssetReference::AssetReference;

    static bool ValidateAsset(const Template& original) { return (original.Carries(TypeName<Components>()) && ...); }
};

template <class... Components>
void ReadField(TemplateReference<Components...>& reference, const FieldSource& source) {
    reference.Address = source.Text;
    if (reference && !reference.ValidateAsset(*Assets::Get<Template>(reference.Address))) {
        source.Reject("a template that carries the right components");
    }
}

/// An instance is released with its object, so there is nothing for a caller to give back.
inline namespace AssetLoaderExtensions {

/// Makes the object on a later frame, for `owner`. When the owner or the parent is gone by then, or the reference is
/// not set, nothing is made and the operation fails without a logged error.
Operation<Ref<Object>> InstantiateAsync(Owner* owner, const AssetReference<Template>& asset,
                                        const Placement& placement);

/// The same for the parent, or without one for the active scene: an effect that outlives whatever caused it.
Operation<Ref<Object>> InstantiateAsync(const AssetReference<Template>& asset, const Placement& placement = {});

/// Hands the new object to `callback` before it starts.
template <class Callback>
Operation<Ref<Object>> InstantiateAsync(Owner* owner, const AssetReference<Template>& asset, const Placement& placement,
                                        Callback callback) {
    return InstantiateAsync(owner, asset, placement).Then(owner, callback);
}

/// Hands the new object's component to `callback` before it starts.
///
///     InstantiateAsync(this, DrumKit_asset, position, [this](Ref<DrumKit> kit) { kit->Init(Presser); });
template <class T, class... Others, class Callback>
Operation<Ref<Object>> InstantiateAsync(Owner* owner, const TemplateReference<T, Others...>& asset,
                                        const Placement& placement, Callback callback) {
    return InstantiateAsync(owner, asset, placement).Then(owner, [callback](const Ref<Object>& made) mutable {
        callback(made->Require<T>());
    });
}

}  // namespace AssetLoaderExtensions
}  // namespace vh
