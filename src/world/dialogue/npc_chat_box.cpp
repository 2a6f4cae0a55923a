/*
 * Runs one conversation box from opening to closing. Open creates it and calls Init, then
 * SetDialogueID; the first node's actions wait for OnStart. SetWords empties the shown prefix, and
 * OnStep lengthens it until it equals My_Words. ClickedNext and SelectResponse first complete a
 * running reveal; otherwise they find their place by replaying OptionIndexesSelected from the
 * dialogue's root, so that list must gain one entry for each step taken. New words are set before
 * a node's actions run, and the mouth moves after them, because actions may use the words and
 * change the header.
 */
#include "world/dialogue/npc_chat_box.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/input/input_maps.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "player/looks/player_head_cosmetics.h"
#include "player/stats/player_stats_equips.h"
#include "shell/hud/main_ui.h"
#include "world/missions/mission_validator.h"

namespace vh {
namespace {

// The lookups compare whole names with this one, so the box's object has to carry it exactly.
constexpr std::string_view BoxName = "NPCChatMenu";
constexpr std::string_view TalkParameter = "framesSinceTalked";
// The response slots are objects named "choice (1)" to "choice (6)", so a higher limit also needs
// more slots.
constexpr int MaxResponses = 6;
constexpr float HeaderPadding = 17;
constexpr float PanelPadding = 15;

// In UTF-8 every byte after the first of a character has the form 10xxxxxx. "é" is C3 A9: C3
// starts the character, A9 continues it.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

/// Where the character that begins at `at` ends.
std::size_t EndOfCharacter(std::string_view text, std::size_t at) {
    // The first byte is taken unseen, so the result always moves forward, even on malformed text.
    ++at;
    while (at < text.size() && IsContinuationByte(text[at])) ++at;
    return at;
}

std::vector<const XmlElement*> Options(const XmlElement& node) { return DialogueTree::Children(node, "option"); }

/// A `close` attribute written "true" or "false" in any case.
bool ParseCloseFlag(const XmlAttribute& close) {
    const std::string value = ToLower(Trim(close.Value));
    if (value == "true") return true;
    if (value == "false") return false;
    close.Source.Fail(fmt::format("close=\"{}\" is neither True nor False", close.Value));
}

}  // namespace

VH_DESCRIBE(NPCChatBox, Component, DialogueText, TextPrint_sound, Header_image, Name_txt, Words_txt, Next_btn, Panel,
            ResponsePanel, ResponseArrow, TalkCalls, PresetDialogueId, PresetHeader, ClickedNext, SelectResponse)

Ref<NPCChatBox> NPCChatBox::FindOpen() {
    // Boxes directly under the main interface come first; the search by name through the scene is
    // the fallback.
    if (const Ref<MainUI> mainUI = MainUI::TheMainUI()) {
        for (const Ref<Object>& child : mainUI->TheObject()->Children()) {
            if (child->Name() == BoxName && child->Has<NPCChatBox>()) return child->Get<NPCChatBox>();
        }
    }
    for (const Ref<Object>& named : Object::FindAllNamed(BoxName)) {
        if (const Ref<NPCChatBox> box = named->Get<NPCChatBox>()) return box;
    }
    return nullptr;
}

Ref<Object> NPCChatBox::FindSceneObject(std::string_view name) {
    for (const Ref<Object>& named : Object::FindAllNamed(name)) {
        // A player's object can bear the same name as the one sought, so objects with player stats
        // are passed over.
        if (!named->Has<PlayerStatsEquips>()) return named;
    }
    return nullptr;
}

bool NPCChatBox::IsOpenUnderMainUI() {
    const Ref<MainUI> mainUI = MainUI::TheMainUI();
    if (!mainUI) return false;
    for (const Ref<Object>& child : mainUI->TheObject()->Children()) {
        if (child->Name() == BoxName && child->Has<NPCChatBox>()) return true;
    }
    return false;
}

Ref<NPCChatBox> NPCChatBox::Open(const Asset<Template>& box, Ref<PlayerStatsEquips> player, std::string_view headerName,
                                 std::uint32_t dialogueId) {
    const Ref<MainUI> mainUI = MainUI::TheMainUI();
    if (!mainUI || !box) return nullptr;
    // Init has to come before SetDialogueID, which throws while no tree is set.
    const Ref<NPCChatBox> opened = Instantiate(box, Placement(mainUI->TheObject()))->Require<NPCChatBox>();
    opened->Init(player, headerName);
    opened->SetDialogueID(dialogueId);
    return opened;
}

// "NPC_Bob" gives "Bob"; a name without the prefix comes back whole. The result views the caller's
// string and must not outlive it.
std::string_view NPCChatBox::HeaderOf(std::string_view objectName) {
    constexpr std::string_view Prefix = "NPC_";
    return objectName.starts_with(Prefix) ? objectName.substr(Prefix.size()) : objectName;
}

// Stores the tree, the player and the header, and hands the player on to TalkCalls. The keys are
// bound only for a player whose input is enabled at this moment; without that the box still works
// by pointer.
void NPCChatBox::Init(Ref<PlayerStatsEquips> pStats, std::string_view headerName) {
    if (std::exchange(InitCalled, true)) throw GameError("Init can only be called once on NPCChatBox.");
    // FindOpen and IsOpenUnderMainUI compare the whole name, so a suffix on an instance would hide
    // the box from them.
    StripCloneSuffix();
    if (!DialogueText) throw GameError("The dialogue box has no dialogue tree.");
    DialogueXML = DialogueText;
    PStats = pStats;
    SetHeaderName(headerName);
    TalkCalls.Init(PStats);
    if (!PStats) return;
    PInput = PStats->Get<InputMaps>();
    if (!PInput || !PInput->IsEnabled()) return;
    PInput->SwitchMap("General UI");
    PInput->Action("General UI", "Up").Performed.Add(this, &NPCChatBox::OnUpPressed);
    PInput->Action("General UI", "Down").Performed.Add(this, &NPCChatBox::OnDownPressed);
    PInput->Action("General UI", "Confirm").Performed.Add(this, &NPCChatBox::OnConfirmPressed);
}

void NPCChatBox::OnStart() {
    Scenes::ActiveChangedDispatcher->Add(this, [this](const Ref<Scene>&) { DestroyObject(); });
    // A box with a preset id initializes itself here, without a player. Such a box must not be
    // given to Open, as the second Init would throw.
    if (PresetDialogueId != 0) {
        Init(nullptr, PresetHeader);
        SetDialogueID(PresetDialogueId);
    }
    // The opening node's actions run here and not in SetDialogueID, so a dialogue that is first
    // set after the start shows its words but performs none of its opening actions.
    if (const XmlElement* dialogue = CurrentDialogue()) CheckPerformAction(*dialogue);
    if (const Ref<MainUI> mainUI = MainUI::TheMainUI()) MainUIAudioSource = mainUI->Speaker();
}

void NPCChatBox::OnDestroy() {
    // The subscriptions end with the box; the player walks again.
    if (PInput) PInput->SwitchMap("Gameplay");
}

// Gives the root node of the dialogue, not the node reached by later steps. Id 0 means that
// nothing is set yet, and CustomTextID stands for words without a node.
const XmlElement* NPCChatBox::CurrentDialogue() const {
    if (!DialogueXML || m_DialogueID == 0 || m_DialogueID == CustomTextID) return nullptr;
    return DialogueXML->Dialogue(m_DialogueID);
}

void NPCChatBox::SetDialogueID(std::uint32_t id) {
    // Once any id is set, custom text included, later calls change nothing.
    if (m_DialogueID != 0 || id == 0) return;
    if (!DialogueXML) throw GameError("Init should be called on NPCChatBox before a dialogue is set.");
    const XmlElement* dialogue = DialogueXML->Dialogue(id);
    if (!dialogue) {
        Log::Error("There is no dialogue {} to show in \"{}\".", id, Name_txt ? Name_txt->Text() : std::string());
        DestroyObject();
        return;
    }
    SetWords(DialogueTree::Text(*dialogue));
    DisplayResponses(Options(*dialogue));
    // Stored last, so an id that is missing or has too many options leaves the box without a
    // current dialogue.
    m_DialogueID = id;
}

// Fills in the placeholders for the local player's head type, fits the panel to the full text and
// starts the reveal from nothing. Without a local player the placeholders stay as written.
void NPCChatBox::SetWords(std::string words) {
    if (const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1()) {
        const bool lips = player->HeadType() == VisualOnlyStat::HeadType::Lips;
        words = ReplaceAll(words, "$son", lips ? "daughter" : "son");
        words = ReplaceAll(words, "$sibling", lips ? "sister" : "brother");
    }
    My_Words = std::move(words);
    // Measured whole, so that the panel keeps its final size while the words appear.
    Ui::LayOut(*TheObject());
    Words_txt->SetRichText(My_Words);
    // Text 60 units high makes a panel of 75.
    Panel->TheRect()->SetHeight(Words_txt->TextSize().y + PanelPadding);
    // An empty prefix makes IsRevealing true, unless the words are empty too, in which case the
    // text counts as complete at once.
    ShowText({});
}

void NPCChatBox::ShowText(const std::string& text) {
    m_Shown = text;
    Words_txt->SetRichText(m_Shown);
}

void NPCChatBox::ShowWholeText() { ShowText(My_Words); }

// Reveals at most one character or one whole tag per step. After a full stop the counter is -10:
// ten steps bring it up to 0 and show nothing, and the eleventh reaches 1 and shows the next
// character. A comma starts at -5 and so holds back five steps.
void NPCChatBox::OnStep() {
    ++Counter;
    // It stops at 1, where it lets every step through: counting on would wrap around into a long pause.
    ShouldPrintNextCharacterCounter = static_cast<std::int16_t>(std::min(ShouldPrintNextCharacterCounter + 1, 1));
    if (!IsRevealing() || ShouldPrintNextCharacterCounter < 1) return;

    // The shown text is always a prefix of My_Words, so its length in bytes is also the position
    // of the next character.
    std::size_t end = EndOfCharacter(My_Words, m_Shown.size());
    const char added = My_Words[m_Shown.size()];
    if (added == '<') {
        // A tag appears whole; one that is never closed runs to the end of the words.
        const std::size_t close = My_Words.find('>', end);
        end = close == std::string::npos ? My_Words.size() : close + 1;
    } else if (added == '.' || added == '!' || added == '?') {
        // The cast comes before the minus sign, because negating the unsigned constant itself
        // would give a huge number.
        ShouldPrintNextCharacterCounter = -static_cast<std::int16_t>(PERIOD_PAUSE_FRAMES);
    } else if (added == ',') {
        ShouldPrintNextCharacterCounter = -static_cast<std::int16_t>(PERIOD_PAUSE_FRAMES / 2);
    }
    ShowText(My_Words.substr(0, end));
    // The sound plays on even steps only. Counter counts steps, not characters, and its wrap from
    // 65535 to 0 keeps odd and even alternating.
    if (Counter % 2 == 0 && MainUIAudioSource && TextPrint_sound) MainUIAudioSource->PlayOnce(TextPrint_sound);
}

// Adds to the character count the same pauses that OnStep makes: "Hi, you." has 8 characters, plus
// 5 for the comma and 10 for the full stop, which gives 23.
std::uint32_t NPCChatBox::NumberOfFramesToDisplayText(std::string_view words) {
    std::uint32_t frames = static_cast<std::uint32_t>(CharacterCount(words));
    for (const char c : words) {
        if (c == '.' || c == '!' || c == '?') frames += PERIOD_PAUSE_FRAMES;
        if (c == ',') frames += PERIOD_PAUSE_FRAMES / 2;
    }
    return frames;
}

void NPCChatBox::SetHeaderName(std::string_view headerName) {
    Name_txt->SetText(headerName);
    // The width follows the name on a single line, so a name 100 units wide gives a header of 117.
    Header_image->TheRect()->SetWidth(Name_txt->UnwrappedSize().x + HeaderPadding);
}

// A params attribute is split at its commas, so "12,true" arrives as two parameters. An empty
// attribute still passes a list, while a missing one passes none, and Perform tells the two apart.
// An action without a close attribute closes the box.
std::vector<const XmlElement*> NPCChatBox::CheckPerformAction(const XmlElement& node) {
    std::vector<const XmlElement*> actions = DialogueTree::Children(node, "action");
    for (const XmlElement* action : actions) {
        const std::string name(Trim(action->Text));
        if (const XmlAttribute* params = action->Find("params")) {
            const TalkBoxCalls::Parameters list = Split(params->Value, ',');
            TalkCalls.Perform(name, &list);
        } else {
            TalkCalls.Perform(name, nullptr);
        }
        const XmlAttribute* close = action->Find("close");
        // The box goes at the end of the frame, so the node's remaining actions still run.
        if (!close || close->Value == "True") DestroyObject();
    }
    return actions;
}

// Moves along the chain of follow-ups, or closes the box at its end. A click during the reveal
// only completes the text.
void NPCChatBox::ClickedNext() {
    if (IsRevealing()) return ShowWholeText();
    if (m_DialogueID == CustomTextID) return DestroyObject();
    const XmlElement* dialogue = CurrentDialogue();
    const XmlElement* next = dialogue ? dialogue->FirstChild("next") : nullptr;
    // The list's length is the number of steps already taken. With two entries the walk goes from
    // the first follow-up two levels deeper, to the third.
    for (std::size_t step = 0; next && step < OptionIndexesSelected.size(); ++step) next = next->FirstChild("next");
    if (!next) return DestroyObject();
    SetWords(DialogueTree::Text(*next));
    // The value is not used on this path; the entry only counts the step.
    OptionIndexesSelected.push_back(0);
    CheckPerformAction(*next);
    // Reads the header after the actions, since ChangeTalkBoxHeader may just have named another
    // speaker.
    MakeNPCTalk(Name_txt->Text());
}

// Replays the earlier choices to reach the node whose options are on show, then applies the
// selected one. A response without text closes the box unless one of its actions says
// close="False".
void NPCChatBox::SelectResponse() {
    if (IsRevealing()) return ShowWholeText();
    const XmlElement* node = CurrentDialogue();
    // Entries 1 and 0 lead to the dialogue's second option and then to that option's first. An
    // index that no longer fits ends the call without a change.
    for (const std::uint8_t index : OptionIndexesSelected) {
        if (!node) return;
        const auto options = Options(*node);
        node = index < options.size() ? options[index] : nullptr;
    }
    if (!node) return;
    const auto shown = Options(*node);
    if (My_SelectedIndex < 0 || static_cast<std::size_t>(My_SelectedIndex) >= shown.size()) return;
    const XmlElement& chosen = *shown[static_cast<std::size_t>(My_SelectedIndex)];
    // A greyed response does nothing, with words or without.
    if (!IsResponseClickable(chosen)) return;
    const bool hasText = DialogueTree::HasText(chosen);
    // Set before the actions, because one of them may move a mouth for as long as the current
    // words take, or replace them.
    if (hasText) SetWords(DialogueTree::Text(chosen));

    bool keepOpen = false;
    for (const XmlElement* action : CheckPerformAction(chosen)) {
        if (const XmlAttribute* close = action->Find("close")) keepOpen = keepOpen || !ParseCloseFlag(*close);
    }
    if (!hasText && !keepOpen) return DestroyObject();
    // The order matters: SetSelectedIndex counts the buttons that DisplayResponses has just shown,
    // and it overwrites My_SelectedIndex, which must first be recorded as the choice made.
    DisplayResponses(Options(chosen));
    OptionIndexesSelected.push_back(static_cast<std::uint8_t>(My_SelectedIndex));
    SetSelectedIndex(0);
    MakeNPCTalk(Name_txt->Text());
}

void NPCChatBox::OnConfirmPressed() {
    // DisplayResponses shows this button exactly when there are no responses, so its state tells
    // which kind of step is due.
    if (Next_btn->IsActiveSelf()) {
        ClickedNext();
    } else {
        SelectResponse();
    }
}

// "choice (3)" yields 3 and selects index 2. All digits of the name are joined, so it may hold no
// other number.
void NPCChatBox::ReponseHovered(const Node& text) {
    std::string digits;
    for (const char c : text.Name()) {
        if (c >= '0' && c <= '9') digits += c;
    }
    if (const std::optional<std::int32_t> number = Parse<std::int32_t>(digits)) SetSelectedIndex(*number - 1);
}

Ref<Object> NPCChatBox::ResponseButton(int number) const {
    return ResponsePanel->TheObject()->Child(fmt::format("choice ({})", number));
}

// Counts the visible slots, so the result reflects the last DisplayResponses.
int NPCChatBox::NumResponses() const {
    int count = 0;
    for (int number = 1; number <= MaxResponses; ++number) {
        const Ref<Object> button = ResponseButton(number);
        if (button && button->IsActiveSelf()) ++count;
    }
    return count;
}

// Shows either the next button or the responses, never both. Option 0 goes to "choice (1)", and
// slots left over from an earlier node are hidden.
void NPCChatBox::DisplayResponses(const std::vector<const XmlElement*>& options) {
    const bool any = !options.empty();
    Next_btn->SetActive(!any);
    ResponseArrow->SetActive(any);
    ResponsePanel->SetActive(any);
    if (options.size() > MaxResponses) throw GameError("Cannot display more than 6 responses from the player.");
    for (int number = 1; number <= MaxResponses; ++number) {
        const Ref<Object> slot = ResponseButton(number);
        if (!slot) continue;
        const std::size_t index = static_cast<std::size_t>(number - 1);
        slot->SetActive(index < options.size());
        if (index >= options.size()) continue;
        const bool clickable = IsResponseClickable(*options[index]);
        slot->Require<Button>()->SetInteractable(clickable);
        const Ref<Label> label = slot->FindInChildren<Label>();
        // The label follows its button, so a greyed response does not catch the pointer either.
        label->CatchesPointer = clickable;
        label->SetText(options[index]->Value("response"));
    }
}

// An option without a check can always be chosen. A check that names no flag is reported at its
// place in the document instead of being taken as a no.
bool NPCChatBox::IsResponseClickable(const XmlElement& option) const {
    const XmlAttribute* check = option.Find("check");
    if (!check) return true;
    const std::optional<EventFlags::Flags> flag = ParseEnum<EventFlags::Flags>(Trim(check->Value));
    if (!flag) check->Source.Fail(fmt::format("check=\"{}\" names no story flag", check->Value));
    return MissionValidator::ValidateMission(PlayerStatsEquips::Player1(), *flag, false);
}

void NPCChatBox::SetSelectedIndex(std::int32_t index) {
    const int count = NumResponses();
    // With no responses the clamp below would get an upper bound of -1, under its lower bound,
    // which std::clamp does not allow.
    if (count == 0) return;
    // With three responses, 5 becomes 2 and -1 becomes 0, so the arrow stops at the ends and does
    // not wrap around.
    My_SelectedIndex = std::clamp(index, 0, count - 1);
    // Newly shown buttons get their places from the layout, so it has to run before their heights
    // are read.
    Ui::LayOut(*TheObject());
    const Vec3 arrow = ResponseArrow->TheObject()->Position();
    const float height = ResponseButton(My_SelectedIndex + 1)->Position().y;
    ResponseArrow->TheObject()->SetPosition({arrow.x, height, arrow.z});
}

// With this id CurrentDialogue finds no node, so ClickedNext closes the box and SelectResponse
// does nothing.
void NPCChatBox::DisplayCustomText(std::string text) {
    SetWords(std::move(text));
    m_DialogueID = CustomTextID;
}

// Takes the name without "NPC_". A character that is absent, has no animator or lacks the
// parameter is left alone.
void NPCChatBox::MakeNPCTalk(std::string_view npcName) {
    const Ref<Object> npc = FindSceneObject(fmt::format("NPC_{}", npcName));
    const Ref<Animator> animator = npc ? npc->Get<Animator>() : nullptr;
    if (!animator || !animator->HasParam(TalkParameter)) return;
    // The parameter starts below zero by twice the reveal time: "Hi." takes 3 + 10 = 13 steps and
    // sets -26.
    animator->SetInt(TalkParameter, -2 * static_cast<int>(NumberOfFramesToDisplayText(My_Words)));
}

// The box is looked up among the parents on each entry, so the button has to sit somewhere below
// it.
void NPCChatResponse::OnPointerEnter(const PointerEvent&) {
    if (const Ref<NPCChatBox> box = FindInParents<NPCChatBox>()) box->ReponseHovered(*TheObject());
}

}  // namespace vh
