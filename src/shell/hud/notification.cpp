/*
 * Fills a notice card, pops it in, plays its sounds and stacks it below the cards still alive,
 * using the shared Cards list.
 */
#include "shell/hud/notification.h"

#include "core/helpers/tweener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "shell/hud/main_ui.h"

namespace vh {
namespace {

constexpr float PopScale = 2;
constexpr float PopSeconds = 0.3f;
constexpr double CardSeconds = 10;

}  // namespace

VH_DESCRIBE(Notification, Component, Headline_txt, Info_txt)

void Notification::Init(std::string_view title, std::string_view info, const std::vector<Asset<Sound>>& sounds) {
    Headline_txt->SetText(title);
    Info_txt->SetText(info);
    Run(Tweener::TweenScale(TheObject(), PopScale, 1, PopSeconds, &Easing::EaseInOutBack));
    if (const Ref<MainUI> ui = MainUI::TheMainUI()) {
        for (const Asset<Sound>& sound : sounds) ui->Speaker()->PlayOnce(sound);
    }
}

void Notification::OnStart() {
    const Ref<UiRect> rect = Require<UiRect>();
    // Counted before this card joins the list: the first drops by 0, and with two alive a card 40
    // high drops by 160. Cards already placed do not move up when an older one goes.
    const float drop = rect->Height() * 2 * static_cast<float>(Cards->size());
    rect->SetAnchoredPosition(rect->AnchoredPosition() - Vec2(0, drop));
    Cards->push_back(this);
    DestroyObject(CardSeconds);
}

void Notification::OnDestroy() { std::erase(*Cards, Ref<Notification>(this)); }

}  // namespace vh
