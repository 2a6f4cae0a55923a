#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/pointer_listener.h"
#include "world/dialogue/dialogue_tree.h"
#include "world/dialogue/talk_box_calls.h"

namespace vh {

class AudioSource;
class Button;
class InputMaps;
class Label;
class PlayerStatsEquips;
class UiImage;

/// The dialogue box of a non-player character: it reveals the words of a dialogue letter by letter, steps through
/// follow-up texts or lets the player choose among up to six responses, and performs the actions that the tree names.
/// It sends nothing itself.
class NPCChatBox final : public Component {
public:
    static constexpr std::uint32_t CustomTextID = 4294967295;
    static constexpr std::uint32_t PERIOD_PAUSE_FRAMES = 10;

    /// The open box, "NPCChatMenu", under the main interface or elsewhere in the scene; none when none is open.
    static Ref<NPCChatBox> FindOpen();
    /// An object of the scene by name, never a player.
    static Ref<Object> FindSceneObject(std::string_view name);
    /// Whether a box "NPCChatMenu" hangs under the main interface, where characters and portals open theirs.
    static bool IsOpenUnderMainUI();
    /// Makes a box from `box` under the main interface and shows one of its dialogues to `player`; none without a
    /// main interface.
    static Ref<NPCChatBox> Open(const Asset<Template>& box, Ref<PlayerStatsEquips> player, std::string_view headerName,
                                std::uint32_t dialogueId);
    /// The speaker's name of a character's object "NPC_" + name.
    static std::string_view HeaderOf(std::string_view objectName);

    /// Once, before the box starts. `pStats` is the talking player, none for a box placed in a cutscene.
    void Init(Ref<PlayerStatsEquips> pStats, std::string_view headerName);

    /// Shows a dialogue of the tree; only the first id set counts. An id the tree lacks closes the box.
    void SetDialogueID(std::uint32_t id);
    std::uint32_t DialogueID() const { return m_DialogueID; }

    const std::string& Words() const { return My_Words; }
    /// Starts revealing a text.
    void SetWords(std::string words);

    std::int32_t SelectedIndex() const { return My_SelectedIndex; }
    /// Kept within the responses shown; nothing while none is.
    void SetSelectedIndex(std::int32_t index);
    int NumResponses() const;

    void SetHeaderName(std::string_view headerName);
    void ClickedNext();
    void SelectResponse();
    /// The pointer came onto a response; its object's name carries the response's number from 1.
    void ReponseHovered(const Node& text);
    void OnUpPressed() { SetSelectedIndex(My_SelectedIndex - 1); }
    void OnDownPressed() { SetSelectedIndex(My_SelectedIndex + 1); }
    void OnConfirmPressed();

    /// Shows words from outside the tree; the next click closes the box.
    void DisplayCustomText(std::string text);
    /// Moves the mouth of the character "NPC_" + `npcName` for as long as the words take.
    void MakeNPCTalk(std::string_view npcName);
    /// The physics steps that revealing `words` takes.
    static std::uint32_t NumberOfFramesToDisplayText(std::string_view words);

    /// Performs the actions of a node in document order and returns them.
    std::vector<const XmlElement*> CheckPerformAction(const XmlElement& node);

    const XmlElement* CurrentDialogue() const;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnStep() override;
    void OnDestroy() override;

    void DisplayResponses(const std::vector<const XmlElement*>& options);
    bool IsResponseClickable(const XmlElement& option) const;
    bool IsRevealing() const { return m_Shown.size() < My_Words.size(); }
    void ShowWholeText();
    void ShowText(const std::string& text);
    Ref<Object> ResponseButton(int number) const;

    Asset<DialogueTree> DialogueText;
    Asset<Sound> TextPrint_sound;
    Ref<UiImage> Header_image;
    Ref<Label> Name_txt, Words_txt;
    Ref<Button> Next_btn;
    Ref<UiImage> Panel, ResponsePanel, ResponseArrow;
    TalkBoxCalls TalkCalls;
    std::uint16_t PresetDialogueId = 0;
    std::string PresetHeader;

    std::string My_Words;
    /// What of `My_Words` is shown so far.
    std::string m_Shown;
    Asset<DialogueTree> DialogueXML;
    std::uint32_t m_DialogueID = 0;
    std::int32_t My_SelectedIndex = 0;
    std::vector<std::uint8_t> OptionIndexesSelected;
    bool InitCalled = false;
    Ref<PlayerStatsEquips> PStats;
    Ref<InputMaps> PInput;
    Ref<AudioSource> MainUIAudioSource;
    std::uint16_t Counter = 0;
    std::int16_t ShouldPrintNextCharacterCounter = 0;
};

/// On a response button of the dialogue box: the pointer coming onto it selects it.
class NPCChatResponse final : public Component, public PointerListener {
private:
    void OnPointerEnter(const PointerEvent& event) override;
};

}  // namespace vh
