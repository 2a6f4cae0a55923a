/*
 * Three small effects move or redraw what they sit on. The parallax layer and the rising word
 * shift by a little each frame or physics step, while the animator builds its list of sprites once
 * at the start and then steps through it in a timed routine. That routine runs only when there are
 * at least two sprites to show.
 */
#include "world/ambience/sprite_motion.h"

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/text/world_text.h"

namespace vh {

VH_DESCRIBE(ParallaxBackground, Component, ScrollReduction, Tint)
VH_DESCRIBE(RiseAndFadeText, Component, RiseSpeed, FadeSpeed, TheText)
VH_DESCRIBE(SpriteAnimator, Component, Sequence, HoldTime, PingPong, RanomizeStartFrame)

void ParallaxBackground::OnStart() {
    MainCam = Camera::Main();
    // The first frame measures the camera's motion from here; without it the layer would jump by
    // the camera's whole position.
    if (MainCam) CamPreviousPos = MainCam->Position();
    if (Tint == Colors::White) return;
    for (const Ref<Renderer>& drawing : FindAllInChildren<Renderer>()) drawing->Tint = Tint;
}

void ParallaxBackground::OnFrame() {
    if (!MainCam) return;
    const Vec3 camera = MainCam->Position();
    // With a reduction of 0.1, a camera that goes 2 units right slides the layer 0.2 left.
    Move({-(camera.x - CamPreviousPos.x) * ScrollReduction, 0, 0});
    CamPreviousPos = camera;
}

void RiseAndFadeText::OnStart() {
    if (!TheText) TheText = FindInChildren<WorldText>();
}

void RiseAndFadeText::OnStep() {
    Move({0, RiseSpeed, 0});
    if (!TheText) return;
    TheText->Tint.a -= FadeSpeed;
    // From alpha 1 at the default speeds this comes on the 29th step, about 1.16 units up.
    if (TheText->Tint.a <= 0) DestroyObject();
}

void SpriteAnimator::OnStart() {
    const Ref<SpriteRenderer> drawing = Get<SpriteRenderer>();
    if (!drawing) return;
    Sequence.insert(Sequence.begin(), drawing->Sprite);
    // The index is kept in eight signed bits, so the list is cut to what they can count.
    if (Sequence.size() > MostSprites) Sequence.resize(MostSprites);
    if (Sequence.size() <= 1) return;
    if (RanomizeStartFrame) {
        SpriteIndex = static_cast<std::int8_t>(Random::Integer(0, static_cast<int>(Sequence.size())));
        GoingForward = Random::Chance(0.5f);
    }
    Run(Animate());
}

Routine SpriteAnimator::Animate() {
    const Ref<SpriteRenderer> drawing = Get<SpriteRenderer>();
    co_await Seconds(HoldTime);
    while (drawing) {
        drawing->Sprite = Sequence[static_cast<std::size_t>(SpriteIndex)];
        AdvanceIndex();
        co_await Seconds(HoldTime);
    }
}

// Three sprites run 0, 1, 2, 0 in a round, or 0, 1, 2, 2, 1, 0, 0 back and forth.
void SpriteAnimator::AdvanceIndex() {
    const int count = static_cast<int>(Sequence.size());
    int index = SpriteIndex;
    if (!PingPong) {
        index = (index + 1) % count;
    } else if (GoingForward) {
        // The end sprites show twice in a row as the direction turns.
        if (++index >= count) {
            index = count - 1;
            GoingForward = false;
        }
    } else if (--index < 0) {
        index = 0;
        GoingForward = true;
    }
    SpriteIndex = static_cast<std::int8_t>(index);
}

}  // namespace vh
