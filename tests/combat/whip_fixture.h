/*
 * Extends CombatFixture for whip tests: it arms Ada and Bob with vine whips, wires up their
 * controllers and records what Ada's client sends. A test teaches skills with Learn, drives a
 * controller through WhipOf and reads the outcome from Sent or SentOfType.
 */
#pragma once

#include "combat/combat_fixture.h"
#include "combat/whipmaster/dicing_whirl_spiral.h"
#include "combat/whipmaster/whipmaster_controller.h"
#include "player/input/input_presser.h"
#include "player/skills/player_special_skills.h"

namespace vh::test {

/// Ada and Bob hold whips; each whip's end is an object of its own, as in the player template.
struct WhipFixture : CombatFixture {
    WhipFixture() {
        for (const Ref<Object>& player : {Ada, Bob}) {
            const Ref<Object> target = Object::Create("whip target", Placement(Vec3(0, 0.6f, 0), {}, player));
            const Ref<CapsuleCollider> hitbox = target->Add<CapsuleCollider>();
            hitbox->SetTrigger(true);
            // The hitbox starts disabled, so the whip's end touches nothing until a blow switches
            // it on.
            hitbox->SetEnabled(false);
            player->Add<InputPresser>();
            const Ref<WhipmasterController> whip = player->Add<WhipmasterController>();
            whip->Weapon = player->Child("weapon1");
            whip->WhipTarget = target;
            whip->SpiralEffect = TemplateReference<DicingWhirlSpiral>("Dicing Whirl Spiral");
            // The weapon and the controller must share one end object, since the tests move it
            // through the controller and expect hits from the same tip.
            player->Child("weapon1")->Get<WeaponOfPlayer>()->WhipTarget = target;
            player->Get<PlayerStatsEquips>()->SetWeapon("vine whip");
            player->Get<PlayerStatsEquips>()->TotalMP = 100;
            player->Get<PlayerStatsEquips>()->SetMP(100);
        }
        Game.RunFrames();
        // Recording starts after the frames above, so messages sent during setup do not reach
        // Sent.
        Network()->SentDispatcher.Add(TheRun(), [this](const Message& message) { Sent.push_back(message); });
    }
    static void Learn(const Ref<Object>& player, std::string_view skill, int levels = 1) {
        for (int i = 0; i < levels; ++i) {
            // Each message raises the skill by one level, so three levels take three messages.
            NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(
                Message("skillUp", player->Name(), std::string(skill)));
        }
    }
    static WhipmasterController& WhipOf(const Ref<Object>& player) { return *player->Require<WhipmasterController>(); }
    /// Cy is a whole remote player from the template, facing left with a vine whip aimed down and ahead.
    Ref<Object> MirroredAimingCy() {
        const Ref<Object> cy = Game.Make(R"(<Object name="Cy" extends="Remote Player"/>)");
        cy->Get<PlayerStatsEquips>()->SetWeapon("vine whip");
        Game.RunFrames();
        cy->SetScaleX(-1);
        // The aim lies about 1.66 from Cy's position, the root of 1.4 squared plus 0.9 squared.
        WhipOf(cy).ShootAimPosition = cy->Position() + Vec3(1.4f, -0.9f, 0);
        return cy;
    }
    std::vector<Message> SentOfType(std::string_view type) const {
        std::vector<Message> found;
        for (const Message& message : Sent) {
            if (message.Type() == type) found.push_back(message);
        }
        return found;
    }

    std::vector<Message> Sent;
};

}  // namespace vh::test
