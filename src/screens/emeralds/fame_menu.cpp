/*
 * Shows the player's fame by filling a text template with the numbers of a server message. The
 * first opening asks for them with "getFame", and OnServerMessage fills the template and stores
 * the total. Once a total other than 0 is stored, OnStart shows it and sends no request.
 */
#include "screens/emeralds/fame_menu.h"

#include "backend/message.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "session/network_service.h"

namespace vh {
namespace {

/// Fame from the "fr" value counts for a little more than its face.
constexpr float FrShare = 1.08f;

}  // namespace

VH_DESCRIBE(FameMenu, Component, Info_txt, Warning_txt)

std::string FameMenu::FillIn(std::string text, const Message& fameGot) {
    // The share is applied before the fraction is dropped: a value of 10 becomes 10.8 and is shown
    // as 10.
    const auto fr = Truncate<std::uint16_t>(static_cast<float>(fameGot.GetUShort(5)) * FrShare);
    text = ReplaceAll(text, "$levelFame", std::to_string(fameGot.GetUShort(0)));
    text = ReplaceAll(text, "$fFame", std::to_string(fameGot.GetUInt(1)));
    text = ReplaceAll(text, "$fr", std::to_string(fr));
    text = ReplaceAll(text, "$guildFame", std::to_string(fameGot.GetUShort(2)));
    text = ReplaceAll(text, "$shoutFame", std::to_string(fameGot.GetUShort(3)));
    text = ReplaceAll(text, "$shouts", std::to_string(fameGot.GetUShort(6)));
    text = ReplaceAll(text, "$statueFame", std::to_string(fameGot.GetUShort(4)));
    return ReplaceAll(text, "$totalFame", std::to_string(fameGot.GetUInt(7)));
}

void FameMenu::OnStart() {
    // The template must be saved before "Loading..." or the stored total overwrites the label, or
    // FillIn would find no placeholders.
    if (Info_txt) OriginalText = Info_txt->Text();
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &FameMenu::OnServerMessage);
    // 0 stands for nothing received yet, so a total of 0 is asked for again.
    if (*m_LastCalculatedFame != 0) {
        if (Info_txt) Info_txt->SetRichText("<b>Total Fame: " + std::to_string(*m_LastCalculatedFame) + "</b>");
        return;
    }
    if (Info_txt) Info_txt->SetText("Loading...");
    if (Warning_txt) Warning_txt->SetText("");
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) service->Send("getFame");
}

void FameMenu::OnDestroy() { NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this); }

bool FameMenu::OnServerMessage(const Message& message) {
    if (message.Type() != "fameGot") return false;
    if (Info_txt) Info_txt->SetRichText(FillIn(OriginalText, message));
    *m_LastCalculatedFame = message.GetUInt(7);
    return true;
}

}  // namespace vh
