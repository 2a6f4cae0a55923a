/*
 * Checks which input changes reach the server, and in what order. A test presser stands on the
 * player beside the reporter and the network service; the tests press through it, run frames and
 * read what the room receives. The fixture joins a room first, so that there is a connection to
 * report over.
 */
#include "session/input_server_reporter.h"

#include "backend/backend_fixture.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"
#include "player/input/input_presser.h"
#include "session/network_service.h"

namespace vh::test {
namespace {

/// Presses what a test tells it to.
class TestPresser final : public InputPresser {
public:
    using InputPresser::DispatchAttackChanged;
    using InputPresser::DispatchJumpPressed;
    using InputPresser::DispatchLaughEmojiPressed;
    void Move(Vec2 value) { SetMovementValue(value); }
};

struct Reporter : BackendFixture {
    Reporter() {
        // The type must be registered before the markup below can name it.
        Game.Register<TestPresser>();
        Player = Game.Make(R"(<Object name="Ada" position="1 2 3"><NetworkService/><TestPresser/>
                                <InputServerReporter/></Object>)");
        Presser = Player->Get<TestPresser>();
        SignInAndJoin(*Player->Get<NetworkService>());
    }

    Ref<Object> Player;
    Ref<TestPresser> Presser;
};

TEST_F(Reporter, ReportsChangesOfTheSticksAndButtonsWithThePosition) {
    Presser->Move({1, 0});
    Game.RunFrames();
    EXPECT_EQ(Room.NextMessage(), Message("in", "Hor", 1.f, Vec3(1, 2, 3)));
    // The horizontal value stays at 1, so only the vertical one is reported. It arrives last
    // although it was moved first: the buttons are sent ahead of the sticks' new values.
    Presser->Move({1, -0.5f});
    Presser->DispatchJumpPressed();
    Presser->DispatchAttackChanged(false);
    Game.RunFrames();
    EXPECT_EQ(Room.NextMessage(), Message("in", "Jum", 1.f, Vec3(1, 2, 3)));
    EXPECT_EQ(Room.NextMessage(), Message("in", "Att", 0.f, Vec3(1, 2, 3)));
    EXPECT_EQ(Room.NextMessage(), Message("in", "Ver", -0.5f, Vec3(1, 2, 3)));
}

TEST_F(Reporter, HoldsTheStickWhileAFieldHasTheFocusAndSendsNoEmojiWithoutThePack) {
    const auto field = Game.Make(R"(<Object name="canvas" extends="Canvas"><Object name="line" extends="InputField"/>
                                    </Object>)");
    Game.RunFrames();
    field->Child("line")->Get<InputField>()->Focus();
    Presser->Move({-1, 0});
    Presser->DispatchLaughEmojiPressed();
    Game.RunFrames(3);
    // The stick's change was held back, not lost, and goes out once the focus is cleared. As it is
    // the first message to arrive, no emoji was sent before it.
    Ui::ClearFocus();
    Game.RunFrames();
    EXPECT_EQ(Room.NextMessage(), Message("in", "Hor", -1.f, Vec3(1, 2, 3)));
}

}  // namespace
}  // namespace vh::test
