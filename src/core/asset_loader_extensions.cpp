/*
 * Loads a template and places an instance of it once the load is done, while the caller gets an
 * operation to wait on at once.
 */
#include "core/asset_loader_extensions.h"

namespace vh {
inline namespace AssetLoaderExtensions {

Operation<Ref<Object>> InstantiateAsync(Owner* owner, const AssetReference<Template>& asset,
                                        const Placement& placement) {
    auto operation = Operation<Ref<Object>>::Begin();
    if (!asset) {
        operation.Fail("No template is set.");
        return operation;
    }
    // The callbacks belong to the run rather than to `owner`, so the operation still gets settled
    // when the owner is destroyed during the load.
    asset.Load()
        .Then(TheRun(),
              [operation, placement, wanting = Ref(owner)](const Asset<Template>& original) {
                  // Both may have gone while the template was loading, so they are tested here,
                  // just before the instance is made.
                  if (!wanting || placement.HasLostParent()) return operation.Fail("It is no longer wanted.");
                  operation.Succeed(Instantiate(original, placement));
              })
        .Otherwise(TheRun(), [operation](const std::string& error) { operation.Fail(error); });
    return operation;
}

Operation<Ref<Object>> InstantiateAsync(const AssetReference<Template>& asset, const Placement& placement) {
    return InstantiateAsync(placement.WantsParent ? TheRun() : Scenes::Active().Pointer(), asset, placement);
}

}  // namespace AssetLoaderExtensions
}  // namespace vh
