/*
 * Forwards the local player's input to the room as "in" messages. Buttons are reported from events
 * to which OnStart subscribes, while movement is polled each frame and sent only when it changes.
 * Dances and emojis first pass a check of the wallet, and nothing is sent without a connection.
 */
#include "session/input_server_reporter.h"

#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"
#include "player/input/input_presser.h"
#include "session/network_service.h"

namespace vh {

namespace {

// Wallet items that a player must hold before the matching inputs are reported.
constexpr std::string_view Dances = "dances", EmojiPack = "emoji pack";

}  // namespace

void InputServerReporter::OnStart() {
    TheService = Require<NetworkService>();
    InputReader = Get<InputPresser>();
    // A session without a body, such as one that only signs in, has nothing to report.
    if (!InputReader) return SetEnabled(false);
    InputPresser& presser = *InputReader;
    // A jump has no release to report, so its value is a constant 1; the buttons below send 1 when
    // pressed and 0 when let go.
    presser.JumpPressedDispatcher.Add(this, [this] { Report("Jum", 1); });
    presser.AttackChangedDispatcher.Add(this, [this](bool down) { ReportPress("Att", down); });
    presser.Special1ChangedDispatcher.Add(this, [this](bool down) { ReportPress("Sp1", down); });
    presser.Special2ChangedDispatcher.Add(this, [this](bool down) { ReportPress("Sp2", down); });
    presser.Special3ChangedDispatcher.Add(this, [this](bool down) { ReportPress("Sp3", down); });
    presser.RunChangedDispatcher.Add(this, [this](bool down) { ReportPress("Run", down); });
    presser.Dance1ChangedDispatcher.Add(this, [this](bool down) { ReportIfOwned(Dances, "D1", down); });
    presser.Dance2ChangedDispatcher.Add(this, [this](bool down) { ReportIfOwned(Dances, "D2", down); });
    const std::pair<Event<>*, const char*> emojis[] = {
        {&presser.AngryEmojiDispatcher, "F1"},  {&presser.SadEmojiDispatcher, "F2"},
        {&presser.LaughEmojiDispatcher, "F3"},  {&presser.LoveEmojiDispatcher, "F4"},
        {&presser.HappyEmojiDispatcher, "F5"},  {&presser.SurprisedEmojiDispatcher, "F6"},
        {&presser.PensiveEmojiDispatcher, "F7"}};
    for (const auto& [event, input] : emojis) {
        // Copies the pointer to the input's name, because the table is gone once OnStart returns
        // while the string literals last.
        event->Add(this, [this, input = input] { ReportIfOwned(EmojiPack, input, std::nullopt); });
    }
}

void InputServerReporter::OnFrame() {
    // While the player types, the last reported movement stands.
    if (Ui::Focused().As<InputField>()) return;
    const Vec2 movement = InputReader->MovementValue();
    // Each axis is compared on its own: going from (0, 0) to (1, 0) sends "Hor" with 1 and no
    // "Ver", and holding that direction sends nothing more.
    if (movement.x != PreviousHorizontalValue) Report("Hor", movement.x);
    if (movement.y != PreviousVerticalValue) Report("Ver", movement.y);
    PreviousHorizontalValue = movement.x;
    PreviousVerticalValue = movement.y;
}

void InputServerReporter::Report(std::string_view input, float value) {
    if (TheService->IsConnected()) TheService->Send("in", input, value, Position());
}

void InputServerReporter::ReportIfOwned(std::string_view walletItem, std::string_view input,
                                        std::optional<bool> pressed) {
    const Ref<Client> client = TheService->TheClient();
    if (!client || !client->Wallet.Has(walletItem) || !TheService->IsConnected()) return;
    // Tests whether a state was given, not whether the button is down: a released dance still goes
    // through ReportPress and sends 0. Emojis pass no state, and go out with neither value nor
    // position.
    if (pressed) {
        ReportPress(input, *pressed);
    } else {
        TheService->Send("in", input);
    }
}

}  // namespace vh
