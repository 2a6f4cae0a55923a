#include <set>

#include "engine/animation/state_machine.h"
#include "engine/base/files.h"
#include "engine/base/lists.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/test_game.h"
#include "world/dialogue/dialogue_tree.h"

namespace vh::test {
namespace {

void CollectComponentNames(const XmlElement& object, std::set<std::string, std::less<>>& names) {
    for (const XmlElement& child : object.Children) {
        names.insert(child.Name);
        if (IsIn(child.Name, {"Object", "Layer", "State"})) CollectComponentNames(child, names);
    }
}

// Reading every field checks every name and address. Templates are not started, since most need an `Init` first.
TEST(ContentSweep, EveryTemplateIsMadeAndDestroyedCleanly) {
    TestGame game;
    for (const AssetEntry* entry : Assets::List(Template::Kind)) {
        if (IsIn("Abstract", entry->Labels)) continue;
        SCOPED_TRACE(entry->Address);
        const Ref<Object> holder = Object::Create("holder");
        holder->SetActive(false);
        Guard(entry->Address, [&] { Instantiate(entry->Address, holder)->DestroyObject(); });
        holder->DestroyObject();
        game.RunFrames();
    }
}

// One object carrying a component kind twice does its work twice (a blow reported twice, two fires). Only colliders
// come in several, since a shape may be built from a few.
void ExpectNoComponentTwice(const XmlElement& object, const std::string& where) {
    std::set<std::string, std::less<>> seen;
    for (const XmlElement& child : object.Children) {
        if (IsIn(child.Name, {"Object", "Layer", "State"})) {
            ExpectNoComponentTwice(child, where + "/" + child.Value("name", child.Name));
        } else if (!child.Name.ends_with("Collider")) {
            EXPECT_TRUE(seen.insert(child.Name).second) << where << " carries " << child.Name << " twice";
        }
    }
}

TEST(ContentSweep, NoObjectCarriesAComponentTwice) {
    const TestGame game;
    for (const AssetEntry* entry : Assets::List(Template::Kind)) {
        ExpectNoComponentTwice(Assets::Get<Template>(entry->Address)->Definition(), entry->Address);
    }
    for (const AssetEntry* entry : Assets::List(SceneTemplate::Kind)) {
        ExpectNoComponentTwice(Assets::Get<SceneTemplate>(entry->Address)->Definition, entry->Address);
    }
}

TEST(ContentSweep, EverySceneRuns) {
    std::vector<std::string> addresses;
    {
        const TestGame game;
        for (const AssetEntry* entry : Assets::List(SceneTemplate::Kind)) addresses.push_back(entry->Address);
    }
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        TestGame game;
        game.LoadScene(address);
        game.RunSeconds(1);
    }
}

// "Next" walks the chain that starts at the dialogue itself, so words that follow a response by a `next` never show.
void ExpectNoNextAfterAResponse(const XmlElement& node, bool afterResponse, const std::string& where) {
    for (const XmlElement& child : node.Children) {
        if (child.Name == "next") EXPECT_FALSE(afterResponse) << where << " goes on by next after a response";
        if (IsIn(child.Name, {"option", "next"}))
            ExpectNoNextAfterAResponse(child, afterResponse || child.Name == "option", where);
    }
}

TEST(ContentSweep, EveryDialoguesWordsCanBeReached) {
    const TestGame game;
    for (const AssetEntry* entry : Assets::List(DialogueTree::Kind)) {
        for (const XmlElement& dialogue : entry->Xml->Children) {
            ExpectNoNextAfterAResponse(dialogue, false, entry->Address + " " + dialogue.Value("id", ""));
        }
    }
}

TEST(ContentSweep, EveryGameComponentIsUsed) {
    std::set<std::string, std::less<>> used;
    {
        const Engine bare({});
        for (const ComponentType* type : ComponentRegistry::OfThisRun().All()) used.emplace(type->Name);
    }
    const TestGame game;
    for (const AssetEntry* entry : Assets::List(Template::Kind)) {
        if (!IsIn("Abstract", entry->Labels))
            CollectComponentNames(Assets::Get<Template>(entry->Address)->Definition(), used);
    }
    for (const AssetEntry* entry : Assets::List(SceneTemplate::Kind)) {
        CollectComponentNames(Assets::Get<SceneTemplate>(entry->Address)->Definition, used);
    }
    for (const AssetEntry* entry : Assets::List(StateMachine::Kind)) CollectComponentNames(*entry->Xml, used);
    std::string code;
    for (const auto& file : std::filesystem::recursive_directory_iterator(SourceFolder() / "src")) {
        if (file.is_regular_file() && file.path().filename() != "components.cpp") code += ReadFile(file.path());
    }
    // A link has no address to open in the world that ships; content with pages of its own puts it on a button.
    const std::set<std::string, std::less<>> withoutAPlaceHere = {"UIOpenURLOnClick"};
    for (const ComponentType* type : ComponentRegistry::OfThisRun().All()) {
        if (withoutAPlaceHere.contains(type->Name)) continue;
        EXPECT_TRUE(used.contains(type->Name) || Contains(code, fmt::format("Add<{}>", type->Name)))
            << "No content or code uses " << type->Name;
    }
}

}  // namespace
}  // namespace vh::test
