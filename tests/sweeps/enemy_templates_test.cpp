#include "engine/base/lists.h"
#include "engine/base/text.h"
#include "engine/scene/template.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

constexpr std::string_view EnemyFolder = "Assets/World Prefabs/Enemies/";

/// Whether an object or any object below it is tagged so.
bool AnyTagged(const XmlElement& object, std::string_view tag) {
    for (const XmlElement& child : object.Children) {
        if (child.Name != "Object") continue;
        if (child.Value("tag") == tag || AnyTagged(child, tag)) return true;
    }
    return false;
}

/// The places of the root's components, in the order in which they are made and started.
std::vector<std::string> ComponentsOf(const XmlElement& object) {
    std::vector<std::string> names;
    for (const XmlElement& child : object.Children) {
        if (!IsIn(child.Name, {"Object", "Parameters"})) names.push_back(child.Name);
    }
    return names;
}

bool IsPartOfEveryEnemy(std::string_view name) {
    return IsIn(name, {"Enemy", "EnemyInfo", "BasicCounter", "HiveCounter", "RigidBody", "AudioSource",
                       "FreezableObject", "BasicWalkMover", "BasicFlyMover", "EnemyAnimatorBasic", "Animator",
                       "PlayerFrontBackController", "RideableEnemy"}) ||
           name.ends_with("Collider") || name.ends_with("Presser");
}

template <class Test>
std::ptrdiff_t PlaceOf(const std::vector<std::string>& names, Test test) {
    return std::find_if(names.begin(), names.end(), test) - names.begin();
}

// The spawn reader makes every enemy from this folder; the tick counter must step before the presser reads it, and the
// mover must have taken its presser before the kind asks the mover for it.
TEST(EnemySweep, EveryEnemyIsTaggedAtItsRootAndStartsInTheOrderThatKeepsItInStep) {
    const TestGame game;
    int enemies = 0;
    for (const AssetEntry* entry : Assets::List(Template::Kind)) {
        if (!entry->Address.starts_with(EnemyFolder) || IsIn("Abstract", entry->Labels)) continue;
        SCOPED_TRACE(entry->Address);
        ++enemies;
        const XmlElement& root = Assets::Get<Template>(entry->Address)->Definition();
        EXPECT_EQ(root.Value("tag"), "Enemy");
        EXPECT_FALSE(AnyTagged(root, "Enemy")) << "Weapons would strike a part as a second enemy.";

        const std::vector<std::string> names = ComponentsOf(root);
        EXPECT_TRUE(IsIn("FreezableObject", names));
        const auto counter = PlaceOf(names, [](const std::string& name) { return name.ends_with("Counter"); });
        const auto presser = PlaceOf(names, [](const std::string& name) { return name.ends_with("Presser"); });
        const auto mover = PlaceOf(names, [](const std::string& name) { return name.ends_with("Mover"); });
        const auto kind = PlaceOf(names, [](const std::string& name) { return !IsPartOfEveryEnemy(name); });
        ASSERT_LT(counter, std::ssize(names));
        ASSERT_LT(kind, std::ssize(names)) << "No kind script.";
        EXPECT_LT(counter, presser);
        if (mover < std::ssize(names)) EXPECT_LT(mover, kind) << names[kind];
    }
    EXPECT_GE(enemies, 10);
}

// Nothing but their template ends what the enemies throw, spit and leave behind.
TEST(EnemySweep, WhatEnemiesShootAndShowEndsByItself) {
    const TestGame game;
    for (const AssetEntry* entry : Assets::List(Template::Kind)) {
        if (IsIn("Abstract", entry->Labels)) continue;
        const Asset<Template> original = Assets::Get<Template>(entry->Address);
        if (!original->Carries("EnemyProjectile") && !original->Carries("EnemyExplosion")) continue;
        SCOPED_TRACE(entry->Address);
        const XmlElement* particles = original->Definition().FirstChild("ParticleSystem");
        EXPECT_TRUE(original->Carries("DestroyAfterTime") ||
                    (particles && particles->Value("DestroyWhenDone") == "true"));
    }
}

}  // namespace
}  // namespace vh::test
