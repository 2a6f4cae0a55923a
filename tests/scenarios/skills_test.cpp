/*
 * Learns and casts the skills of five classes in a running game against a test server, then judges
 * each cast by the messages received and the objects left in the scene. The fixture signs a
 * character in, learns the row's skill by clicks and places an enemy beside her. Message counts
 * and the set of objects are noted just before the cast, so that nothing earlier is counted. Upper
 * limits, wire forms, mana and leftovers are judged once the row's time has run out.
 */
#include <set>

#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "enemies/input/ai_presser.h"
#include "engine/base/text.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "localserver/records/character.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"
#include "scenarios/proving_grounds.h"
#include "scenarios/skills_rows.h"
#include "screens/skills/skill_box.h"
#include "screens/skills/skills_menu.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "support/test_server.h"
#include "world/camera/camera_follow_object.h"
#include "world/drops/item_drop.h"

namespace vh::test {
namespace {

using ClassType = WeaponStat::ClassType;

// The name is part of the skills window's tab, as in "warrior skills", and starts the test's name,
// so it must match the interface's spelling.
std::string FamilyOf(ClassType type) {
    switch (type) {
        case ClassType::Warrior: return "warrior";
        case ClassType::Archer: return "archer";
        case ClassType::Wizard: return "wizard";
        case ClassType::Gunman: return "gunman";
        case ClassType::WhipMaster: return "whipmaster";
    }
    return "general";
}

std::string WireTypes(const Message& message) {
    // The enum's number is the index here, so the order must follow MessageDataType, and a type
    // added there needs its name at the same place.
    static constexpr const char* Names[] = {"string", "int",   "uint", "float", "double",
                                            "bool",   "bytes", "long", "byte",  "ushort"};
    std::string types;
    for (const Message::MessageDataType type : message.PropertyDataTypes()) {
        // A space goes only between names, since the result is compared whole with a trimmed form
        // such as "string int".
        if (!types.empty()) types += ' ';
        types += Names[static_cast<std::size_t>(type)];
    }
    return types;
}

std::vector<SkillRow> AllRows() {
    std::vector<SkillRow> rows;
    // A class is tested only if its builder stands in this list. The returned vector lives until
    // the inner loop ends, so its rows can be moved out.
    for (auto list : {WarriorSkillRows, ArcherSkillRows, GunmanSkillRows, WizardSkillRows, WhipmasterSkillRows}) {
        for (SkillRow& row : list()) rows.push_back(std::move(row));
    }
    return rows;
}

/// Every object below these roots.
void Collect(const Ref<Object>& object, std::set<Object*>& into) {
    into.insert(object.Pointer());
    for (const Ref<Object>& child : object->Children()) Collect(child, into);
}

/// A character of the row's class signed in to the proving grounds, with levels to spend and mana to cast with.
struct SkillScenario : testing::TestWithParam<SkillRow> {
    static constexpr const char* Name = "Ada";

    SkillScenario() {
        const SkillRow& row = GetParam();
        setenv("VORUNHALE_PASSWORD", TestServer::Password, true);
        Server.AddCharacter(Name, row.Class);
        std::vector<std::string> items = row.Items;
        // The weapon is granted among the items as well as set on the sheet below.
        if (!row.Weapon.empty()) items.push_back(row.Weapon);
        Server.Grant(Name, {.Level = 10, .Coins = row.Coins, .Items = items});
        Server.Run([&](server::World& world) {
            const auto sheet = world.Rows.Get<server::Character>(Name);
            // Enough to outlast the proving grounds' creatures while the window is open.
            sheet.BaseTotalHealth.Set(5000);
            sheet.Health.Set(5000);
            sheet.TotalMP.Set(300);
            sheet.MP.Set(300);
            if (!row.Weapon.empty()) sheet.Weapon.Set(row.Weapon);
            return 0;
        });
        Server.Serve(Game);
        Game.LoadScene("Assets/Scenes/area90");
        Player = Game.Make(R"(<Object name="Ada" extends="Local Player" position="-12 1.5 3"><DirectStart/></Object>)");
        Player->KeepAcrossScenes();
        // A fatal assertion cannot be used in a constructor, so a wait that fails is recorded and
        // the setup goes on.
        EXPECT_TRUE(Game.WaitUntil([] { return NetworkService::IsPrimaryConnected() && MainUI::TheMainUI(); }));
        EXPECT_TRUE(Game.WaitUntil([this] { return Player->Require<PlayerSpecialSkills>()->StoredRowLoaded(); }));
        Camera::Main()->Get<CameraFollowObject>()->SetTarget(Player);
        Game.RunSeconds(1);
    }
    ~SkillScenario() override { unsetenv("VORUNHALE_PASSWORD"); }

    // Null both when there is no interface and when the window is closed, so callers use it to
    // wait for the window to open and to close.
    Ref<SkillsMenu> Window() const {
        const Ref<MainUI> root = MainUI::TheMainUI();
        return root ? root->TheObject()->FindInChildren<SkillsMenu>() : nullptr;
    }

    /// Through the character window, as a player does: each skill above the row's in its tree first.
    void LearnInTheWindow(const SkillRow& row) {
        Game.Click("menu buttons/character");
        ASSERT_TRUE(Game.RunUntil([] { return static_cast<bool>(Object::Find("CharacterMenu")); }));
        Game.RunSeconds(0.5);
        Game.Click("CharacterMenu/skills");
        ASSERT_TRUE(Game.RunUntil([this] { return static_cast<bool>(Window()); }));
        Game.RunSeconds(0.5);
        EXPECT_FALSE(Object::Find("CharacterMenu")) << "the skills window takes the character window's place";
        std::vector<std::string> chain;
        for (const std::string& wanted : [&] {
                 std::vector<std::string> all{row.Skill};
                 all.insert(all.end(), row.AlsoLearn.begin(), row.AlsoLearn.end());
                 return all;
             }()) {
            std::vector<std::string> above;
            // Climbs from the wanted skill to the root of its tree, putting each one in front: if
            // C requires B and B requires A, the list ends as A, B, C, the order in which they
            // must be bought.
            for (std::string skill = wanted; !skill.empty();) {
                above.insert(above.begin(), skill);
                const Ref<Object> box = Window()->TheObject()->FindDeepChild(skill);
                ASSERT_TRUE(box && box->Get<SkillBox>()) << skill << " is in no tree of the window";
                skill = box->Get<SkillBox>()->RequiredSkill();
            }
            chain.insert(chain.end(), above.begin(), above.end());
        }
        const Ref<PlayerSpecialSkills> skills = Player->Require<PlayerSpecialSkills>();
        std::size_t learnt = 0;
        for (const std::string& skill : chain) {
            // A skill shared by two chains appears twice. The second time its level is no longer 0
            // and it is passed over, so `learnt` counts only the upgrades clicked here.
            if (skills->SkillLevel(skill) != 0) continue;
            Game.Click("SkillsMenu/" + FamilyHolding(skill) + " skills");
            Game.Click("SkillsMenu/" + skill);
            Game.Click("SkillsMenu/upgrade");
            EXPECT_EQ(skills->SkillLevel(skill), 1u) << skill;
            ++learnt;
        }
        // The last skill learnt may have left another family's tab open, so the row's own class is
        // shown again for the picture.
        Game.Click("SkillsMenu/" + FamilyOf(row.Class) + " skills");
        Game.RunSeconds(0.3);
        Game.Screenshot(BuildFolder() / fmt::format("skills_learnt_{}.png", ToFileName(row.Skill)));
        Game.Click("SkillsMenu/close button");
        ASSERT_TRUE(Game.RunUntil([this] { return !Window(); }));
        // The server must have received each upgrade before the cast, or it could be asked for a
        // skill it does not yet know to be learnt.
        ASSERT_TRUE(Game.WaitUntil([&] { return Server.Received("upSkill", Name).size() >= learnt; }));
    }

    /// The family of the tree that holds the skill's box.
    std::string FamilyHolding(const std::string& skill) const {
        const Ref<SkillsMenu> window = Window();
        const Ref<Object> box = window->TheObject()->FindDeepChild(skill);
        const std::pair<Ref<Object>, const char*> trees[] = {
            {window->GeneralContainer, "general"}, {window->WarriorContainer, "warrior"},
            {window->ArcherContainer, "archer"},   {window->GunmanContainer, "gunman"},
            {window->WizardContainer, "wizard"},   {window->WhipmasterContainer, "whipmaster"}};
        for (const auto& [tree, family] : trees) {
            if (box && tree && box->IsInside(*tree)) return family;
        }
        return "general";
    }

    /// The first living enemy of the kind, standing idle to the caster's right.
    Ref<EnemyInfo> StandBeside(const SkillRow& row) {
        Ref<EnemyInfo> found;
        EXPECT_TRUE(Game.WaitUntil([&] {
            // The walk does not stop at a match, so of several living ones the last in the list is
            // kept.
            for (const Ref<vh::Enemy>& enemy : vh::Enemy::AllEnemies()) {
                const Ref<EnemyInfo> info = enemy->Get<EnemyInfo>();
                if (info && info->EnemyType() == row.Enemy && info->CurrentHP() > 0) found = info;
            }
            return static_cast<bool>(found);
        })) << "no "
            << row.Enemy << " came";
        if (!found) return nullptr;
        // The other creatures are put to sleep on this client, so that only the cast makes anything.
        for (const Ref<vh::Enemy>& enemy : vh::Enemy::AllEnemies()) {
            if (enemy->TheObject() != found->TheObject()) enemy->TheObject()->SetActive(false);
        }
        Game.Hold(Control::D, 0.2);
        // It stands still but for what the cast does to it.
        ProvingGrounds::Calm(found);
        found->Get<RigidBody>()->IsKinematic = true;
        // On the ground where she stands, so that it is not still falling when the cast reaches it.
        found->SetPosition({-10, Player->Position().y, 4});
        // With a distance of 3 the enemy is at x -10 and she is at x -13, on the same z and 0.05
        // higher.
        Player->SetPosition(found->Position() + Vec3(-row.Distance, 0.05f, 0));
        // Still, too: she was walking a moment ago.
        Player->Get<RigidBody>()->SetVelocity(Vec3(0));
        Game.RunSeconds(0.5);
        // Free again for the cast, since a body that code holds feels no trigger that stands still.
        found->Get<RigidBody>()->IsKinematic = false;
        // The screen point is worked out after the pause, when both have settled, so skills that
        // aim by the pointer aim at the enemy.
        Game.MoveMouse(Camera::Main()->WorldToScreenPoint(found->Position()));
        return found;
    }

    std::set<Object*> Everything() const {
        std::set<Object*> all;
        for (const Ref<Object>& root : Scenes::Active()->Roots()) Collect(root, all);
        // The player is kept across scenes and so is collected apart from the scene's roots. Were
        // it found under both, the set would still hold it once.
        Collect(Player, all);
        return all;
    }

    /// What was made since `before` and is still there two seconds later, but for enemies, drops and the interface.
    /// What lives shorter, such as the numbers that rise over a player, is never counted. What the room's late word
    /// made, such as the puff of an enemy that the poison felled just now, is given a few seconds more to end.
    std::vector<std::string> LeftOver(const std::set<Object*>& before) {
        std::vector<Ref<Object>> made;
        const Ref<MainUI> root = MainUI::TheMainUI();
        for (Object* object : Everything()) {
            if (before.count(object) || object->FindInParents<vh::Enemy>() || object->FindInParents<ItemDrop>())
                continue;
            // The raw pointers become references before the game runs on, because a reference
            // tests false once its object is gone and a bare address cannot tell.
            if (!root || !object->IsInside(*root->TheObject())) made.emplace_back(object);
        }
        Game.RunSeconds(2);
        const auto stillThere = [&] {
            std::vector<std::string> left;
            for (const Ref<Object>& object : made) {
                if (object) left.push_back(object->Name());
            }
            return left;
        };
        (void)Game.WaitUntil([&] { return stillThere().empty(); }, 10);
        return stillThere();
    }

    // `from` is a count taken earlier: with 2 messages then and 5 now, the last three are
    // returned. A count beyond the end gives an empty list.
    std::vector<Message> SentSince(std::string_view type, std::size_t from) const {
        std::vector<Message> all = Server.Received(type, Name);
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
    }

    static std::string ToFileName(std::string text) {
        std::replace(text.begin(), text.end(), ' ', '_');
        return text;
    }

    // Members are destroyed in reverse order, so the game goes before the server it is connected
    // to. Keep the server declared first.
    TestServer Server;
    TestGame Game;
    Ref<Object> Player;
};

/// The messages of `sent` that `expected` singles out.
std::vector<Message> Matching(const std::vector<Message>& sent, const SentMessage& expected, const std::string& enemy) {
    std::vector<Message> found;
    for (const Message& message : sent) {
        bool match = true;
        for (const auto& [index, text] : expected.Texts) {
            const std::string wanted = text == "$enemy" ? enemy : text;
            // The order of the checks matters: the index must exist and hold a string before the
            // text is read. An expectation without texts matches each message of its type.
            match = match && index < message.Count() && std::holds_alternative<std::string>(message[index]) &&
                    message.GetString(index) == wanted;
        }
        if (match) found.push_back(message);
    }
    return found;
}

TEST_P(SkillScenario, LearntInTheWindowAndCastAtAnEnemy) {
    const SkillRow& row = GetParam();
    LearnInTheWindow(row);
    // A fatal assertion in the helper returns from the helper alone, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    const Ref<EnemyInfo> enemy = StandBeside(row);
    ASSERT_TRUE(enemy);
    // The name is copied now because the cast may kill the enemy, and messages are still matched
    // against it afterwards.
    const std::string target = enemy->Name();

    std::map<std::string, std::size_t> sentBefore;
    // Counts are kept by type, so two expected blows of the type "dmgE" share one starting point
    // and are told apart by their texts.
    for (const SentMessage& expected : row.Sends)
        sentBefore[expected.Type] = Server.Received(expected.Type, Name).size();
    const std::size_t manaBefore = Server.Received("useMP", Name).size();
    const std::set<Object*> before = Everything();

    const double castAt = Time::Now();
    // A row's own cast comes first, then a hold, and a plain tap when neither is given.
    if (row.Cast) {
        row.Cast(Game);
    } else if (row.HoldSeconds > 0) {
        Game.Hold(row.Key, row.HoldSeconds);
    } else {
        Game.Tap(row.Key);
    }
    Game.RunSeconds(0.1);
    Game.Screenshot(BuildFolder() / fmt::format("skills_cast_{}.png", ToFileName(row.Skill)));

    // Only the lower limits are polled, so the wait can end as soon as enough has come. Too many
    // messages can be seen only later.
    const auto allSent = [&] {
        for (const SentMessage& expected : row.Sends) {
            const auto found = Matching(SentSince(expected.Type, sentBefore[expected.Type]), expected, target);
            if (static_cast<int>(found.size()) < expected.AtLeast) return false;
        }
        return true;
    };
    EXPECT_TRUE(Game.WaitUntil(allSent, 20));
    // The time runs from the start of the cast, including the wait above: of 22 seconds with 9
    // gone, 13 remain, and a time already past adds none.
    Game.RunSeconds(std::max(0.0, row.Lasts - (Time::Now() - castAt)));

    for (const SentMessage& expected : row.Sends) {
        const std::vector<Message> sent = SentSince(expected.Type, sentBefore[expected.Type]);
        const std::vector<Message> found = Matching(sent, expected, target);
        EXPECT_GE(static_cast<int>(found.size()), expected.AtLeast)
            << expected.Type << ": " << testing::PrintToString(sent);
        // An upper limit of 0 means that there is none.
        if (expected.AtMost > 0) {
            EXPECT_LE(static_cast<int>(found.size()), expected.AtMost)
                << expected.Type << ": " << testing::PrintToString(found);
        }
        // A message may have several accepted forms, parted by '|', and must equal one of them in
        // full.
        const std::vector<std::string> forms = Split(expected.WireTypes, '|');
        for (const Message& message : found) {
            const std::string types = WireTypes(message);
            EXPECT_TRUE(
                std::any_of(forms.begin(), forms.end(), [&](const std::string& form) { return Trim(form) == types; }))
                << expected.Type << " came as " << types << ", not " << expected.WireTypes;
        }
    }

    // Mana is checked both ways: each cost spent must be listed, and each listed cost must be
    // spent at least once. For 3 and 1, spending 3, 1, 1 passes, while 3 alone or 3, 1, 2 fails.
    const std::vector<Message> mana = SentSince("useMP", manaBefore);
    for (const Message& spent : mana) {
        EXPECT_TRUE(std::any_of(row.Mana.Values.begin(), row.Mana.Values.end(), [&](std::uint32_t cost) {
            return spent == Message("useMP", cost);
        })) << testing::PrintToString(spent);
    }
    for (const std::uint32_t cost : row.Mana.Values) {
        EXPECT_NE(std::find(mana.begin(), mana.end(), Message("useMP", cost)), mana.end())
            << "no \"useMP\" of " << cost << " in " << testing::PrintToString(mana);
    }
    // This comes last because looking for leftovers runs the game for at least two more seconds,
    // in which more messages could be sent.
    EXPECT_THAT(LeftOver(before), testing::IsEmpty()) << "left in the scene " << row.Lasts << " s after the cast";
}

std::string RowName(const testing::TestParamInfo<SkillRow>& info) {
    std::string name = FamilyOf(info.param.Class) + "_" + info.param.Skill;
    // GoogleTest accepts only letters, digits and underscores here and needs unique names, so
    // "power smash" becomes "warrior_power_smash". The cast keeps a negative char out of isalnum,
    // where it would be undefined.
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryActiveSkill, SkillScenario, testing::ValuesIn(AllRows()), RowName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SkillScenario);

}  // namespace
}  // namespace vh::test
