/*
 * Checks how scene objects are created, tied together, shaken and ended, with the stress on when
 * each thing happens. Creation and the reaction to a destroyed leader show up after the next
 * frame, whereas shaking and counting advance with physics steps. The tests therefore choose
 * between running frames and running steps, and check that nothing has happened too early.
 */
#include "core/asset_loader_extensions.h"
#include "core/collection_extensions.h"
#include "core/counters.h"
#include "core/destroy_along_with.h"
#include "core/scene_object_extensions.h"
#include "core/shaker.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

TEST(InstantiateAsync, PlacesLocallyAndCallsBackBeforeTheStart) {
    TestGame game;
    game.AddContent(R"(<Object name="Spark"><BasicCounter/></Object>)");
    const auto parent = Object::Create("parent", Vec3(10, 0, 0));
    Ref<BasicCounter> made;
    // The position is local to the parent, so x becomes 10 + 1 = 11. The callback runs before the
    // new component starts, which lets a caller still set it up.
    InstantiateAsync(TheRun(), TemplateReference<BasicCounter>("Spark"), {Vec3(1, 2, 3), {}, parent},
                     [&](Ref<BasicCounter> counter) {
                         EXPECT_FALSE(counter->HasStarted());
                         made = counter;
                     });
    EXPECT_FALSE(made);
    game.RunFrames();
    EXPECT_EQ(made->Position(), Vec3(11, 2, 3));

    TemplateReference<HiveCounter> mismatched;
    // "Spark" has no HiveCounter, and the mismatch is reported when the field is read, not later
    // when the template is used.
    EXPECT_THROW(ReadField(mismatched, {"Spark"}), GameError);
}

TEST(Extensions, FindAndRemoveWhatTheyAreAskedFor) {
    TestGame game;
    const Ref<Object> spot = game.Make(R"(<Object><SphereCollider IsTrigger="true"/><BoxCollider/>
                                                  <BoxCollider IsTrigger="true" Size="2 2 2"/></Object>)");
    // Index 1, because the first box is not a trigger and must be passed over.
    EXPECT_EQ(GetTriggerCollider<BoxCollider>(*spot), spot->GetAll<BoxCollider>()[1]);
    EXPECT_EQ(GetTriggerCollider<SphereCollider>(*spot->Get<BoxCollider>()), spot->Get<SphereCollider>());
    EXPECT_FALSE(GetTriggerCollider<CapsuleCollider>(*spot));

    std::vector<int> numbers{1, 2, 3, 2};
    // Each entry of the second list removes one match at most. 2 takes the first 2, 4 finds
    // nothing, 1 takes the 1 and the second 1 finds nothing, so two are removed and a 2 remains.
    EXPECT_EQ(RemoveAll(numbers, std::vector{2, 4, 1, 1}), 2u);
    EXPECT_EQ(numbers, (std::vector{3, 2}));
    OrderedMap<std::string, int> counts{{"a", 1}};
    // The entries before the duplicate stay in: "b" was added, "a" throws and "c" is not reached.
    EXPECT_THROW(AddRange(counts, OrderedMap<std::string, int>{{"b", 2}, {"a", 3}, {"c", 4}}), GameError);
    EXPECT_EQ(counts, (OrderedMap<std::string, int>{{"a", 1}, {"b", 2}}));
}

TEST(InstantiateAsync, MakesNothingForAnOwnerAParentOrASceneThatIsGone) {
    TestGame game;
    game.AddContent(R"(<Bundle><Object name="Spark"/><Scene name="next"/></Bundle>)");
    const auto doomed = Object::Create("doomed");
    // The scene change is asked for first, so by the time the requests could be met, the owner,
    // the parent and the old scene are gone. The callback fails the test if it runs at all.
    Scenes::Load("next");
    InstantiateAsync(doomed.Pointer(), "Spark", {}, [] { ADD_FAILURE(); });
    InstantiateAsync("Spark", doomed);
    InstantiateAsync("Spark");
    game.RunFrames(2);
    EXPECT_FALSE(Object::Find("Spark(Clone)"));
}

TEST(DestroyAlongWith, FollowsOnlyItsPresentLeader) {
    TestGame game;
    const auto first = Object::Create("first"), second = Object::Create("second"),
               follower = Object::Create("follower");
    const auto link = DestroyAlongWith::Bind(*follower, first);
    const auto counter = follower->Add<BasicCounter>();
    link->DestroyComponentsInstead = {counter};
    // Once the link follows the second object, the end of the first must no longer matter.
    link->SetListeningObject(second);
    first->DestroyObject();
    game.RunFrames();
    EXPECT_TRUE(counter);

    second->DestroyObject();
    game.RunFrames();
    // With components listed, only those are destroyed and the follower itself stays.
    EXPECT_FALSE(counter);
    ASSERT_TRUE(follower);

    const auto third = Object::Create("third");
    link->SetListeningObject(third);
    // Following nothing counts as having lost the leader, and this time the follower itself goes.
    // The third object must not keep the informer that was put on it for listening.
    link->SetListeningObject(nullptr);
    game.RunFrames();
    EXPECT_FALSE(follower);
    EXPECT_FALSE(third->Has<DestroyedInformer>());
}

TEST(Shaker, OnlyTheStrongestMovesAndItEndsWhereItBegan) {
    TestGame game;
    const auto weak = Object::Create("weak"), strong = Object::Create("strong");
    // Both shakes run at once, but the weaker stays still until the stronger has ended. It then
    // moves by its own 0.25.
    Shaker::StartShake(weak, 10, 0.25f);
    Shaker::StartShake(strong, 3, 0.5f);
    game.RunSteps(2);
    EXPECT_EQ(strong->Position(), Vec3(-0.5f, 0, 0));
    EXPECT_EQ(weak->Position(), Vec3(0));
    game.RunSteps(4);
    EXPECT_FALSE(strong->Has<Shaker>());
    EXPECT_EQ(strong->Position(), Vec3(0));
    EXPECT_EQ(weak->Position(), Vec3(0.25f, 0, 0));
    game.RunSteps(8);
    EXPECT_TRUE(weak->Has<Shaker>());
    // Steps add up to 2 + 4 + 8 + 1 = 15, so these two checks pin the weak shake's end to the 15th
    // step.
    game.RunSteps(1);
    EXPECT_FALSE(weak->Has<Shaker>());
}

TEST(Counters, WrapAndFollowTheOldestOfTheHive) {
    TestGame game;
    const auto leader = Object::Create("a")->Add<HiveCounter>(), member = Object::Create("b")->Add<HiveCounter>();
    // The largest signed 16-bit value, so the next step wraps to -32768. The member shows the
    // leader's count: -32768 % 60 is -8, as the remainder keeps its sign, and % 0 gives the count
    // itself instead of dividing.
    leader->Counter = 32767;
    game.RunSteps(1);
    EXPECT_EQ(*member % 60, -8);
    EXPECT_EQ(*member % 0, -32768);
    leader->DestroyObject();
    game.RunSteps(3);
    EXPECT_EQ(member->HiveIndex(), 0);
    // With the leader gone, the member moves up to index 0 and carries on from the shared count:
    // -32768 + 3.
    EXPECT_EQ(member->Counter, -32765);
}

}  // namespace
}  // namespace vh::test
