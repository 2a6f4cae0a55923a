/*
 * Enters the player's component and state behaviour types in the registry that the caller passes
 * in. The types are template arguments, so a type added to the list also needs its header among
 * the includes. The function holds no state of its own and creates no player.
 */
#include "engine/scene/component.h"
#include "player/actions/emojis.h"
#include "player/actions/player_actions.h"
#include "player/actions/whip_animator.h"
#include "player/animation/player_animator_controller.h"
#include "player/animation/player_legs_controller.h"
#include "player/animation/state_behaviours.h"
#include "player/input/real_input_presser.h"
#include "player/input/server_input_presser.h"
#include "player/looks/copy_player_cosmetics.h"
#include "player/looks/player_front_back_controller.h"
#include "player/looks/player_username_text.h"
#include "player/looks/sitting_npc.h"
#include "player/movement/basic_fly_mover.h"
#include "player/movement/basic_walk_mover.h"
#include "player/movement/player_climb_controller.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_beginner_helper.h"
#include "player/social/player_coin_magnet.h"
#include "player/social/player_other_data.h"
#include "player/social/player_trade_controller.h"
#include "player/social/player_vorupedia.h"
#include "player/stats/player_stats_equips.h"

namespace vh {

void RegisterPlayerComponents(ComponentRegistry& registry) {
    registry.Add<BasicFlyMover>();
    registry.Add<BasicWalkMover>();
    registry.Add<PlayerClimbController>();
    registry.Add<RealInputPresser>();
    registry.Add<ServerInputPresser>();
    registry.Add<PlayerAnimatorController>();
    registry.Add<PlayerLegsController>();
    // From here to ResetTriggersState the types are behaviours of animation states: their methods
    // are handed the Animator, whereas PlayerLegsController fetches it for itself in OnStart.
    registry.Add<PlayerShootingState>();
    registry.Add<PlayerRollEnded>();
    registry.Add<PlayerWalkableState>();
    registry.Add<ResetTriggersState>();
    registry.Add<Emojis>();
    registry.Add<PlayerActions>();
    registry.Add<WhipAnimator>();
    // No include bears the name of this type or of the next one; both come in through another
    // header, so removing an include that looks unrelated can break these lines.
    registry.Add<PlayerHeadCosmetics>();
    registry.Add<PlayerCosmetics>();
    registry.Add<PlayerStatsEquips>();
    registry.Add<PlayerFrontBackController>();
    registry.Add<PlayerSpecialSkills>();
    registry.Add<CopyPlayerCosmetics>();
    registry.Add<SittingNPC>();
    registry.Add<PlayerUsernameText>();
    registry.Add<PlayerBeginnerHelper>();
    registry.Add<PlayerCoinMagnet>();
    registry.Add<PlayerOtherData>();
    registry.Add<PlayerVorupedia>();
    registry.Add<PlayerTradeController>();
    registry.Add<RealInputPresser>();
    registry.Add<ServerInputPresser>();
}

}  // namespace vh
