/*
 * Gives a UI test a running game with one canvas filled from markup. Show wraps the markup in the
 * canvas and runs frames, and only then can The find objects by name beneath it.
 */
#pragma once

#include "engine/scene/template.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "support/test_game.h"

namespace vh::test {

/// A game with one canvas.
class UiFixture : public testing::Test {
protected:
    void Show(std::string_view children) {
        game.Make(fmt::format(R"(<Object name="canvas" extends="Canvas">{}</Object>)", children));
        game.RunFrames();
    }
    void ShowGallery() { Show(R"(<Object name="gallery" extends="Gallery Window"/>)"); }

    template <class T = UiRect>
    static Ref<T> The(std::string_view name) {
        return Object::Find("canvas")->FindDeepChild(name)->Require<T>();
    }

    TestGame game;
};

}  // namespace vh::test
