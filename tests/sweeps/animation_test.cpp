/*
 * Shows every state's clip, key by key, on an instance of each template that plays it, so that a
 * pose the template can't take comes to light under that template's address.
 */
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/animation/state_machine.h"
#include "engine/base/lists.h"
#include "engine/scene/template.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

void ShowEveryKey(const Animator& animator, const Clip& clip) {
    Rig rig(animator.TheObject(), Rig::Reach::Descendants);
    const BoundClip bound = rig.Bind(clip);
    Pose pose;
    for (const Track& track : clip.Tracks) {
        for (const KeyList::Key& key : track.Keys.Keys) {
            // Samples the whole clip at this key's time, not just the key's own track: two tracks
            // of three keys give six poses.
            rig.Sample(bound, key.Time, pose);
            rig.Show(pose);
        }
    }
}

TEST(AnimationSweep, EveryStateFitsTheTemplatesThatPlayIt) {
    TestGame game;
    for (const AssetEntry* entry : Assets::List(Template::Kind)) {
        if (IsIn("Abstract", entry->Labels)) continue;
        SCOPED_TRACE(entry->Address);
        const Ref<Object> holder = Object::Create("holder");
        // Made inactive before anything is put in it, so the template's components don't start.
        holder->SetActive(false);
        for (const Ref<Animator>& animator : Instantiate(entry->Address, holder)->FindAllInChildren<Animator>()) {
            if (!animator->Machine()) continue;
            for (const StateMachine::Layer& layer : animator->Machine()->Layers) {
                for (const StateMachine::State& state : layer.States) ShowEveryKey(*animator, state.Motion);
            }
        }
        holder->DestroyObject();
        game.RunFrames();
    }
}

}  // namespace
}  // namespace vh::test
