#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class DatabaseObject;
class FrameRateCounter;
class Light;
class Message;
class ParticleSystem;
class WorldText;

/// The hill: whoever stands on it longest in a match wins the jackpot. The room server keeps the times; the client
/// says when the local player steps on and off, follows the leader with a light and celebrates the winner.
class KingOfTheHillRing final : public Component {
public:
    /// An average at or below this, while on the hill, sends the local player off: a device that slow would hold the
    /// hill on stale positions.
    static constexpr std::uint16_t SlowestFrameRate = 5;
    static constexpr float LeaderLightBehind = 0.7f;

    void Describe(Members& members) override;

    AssetReference<Template> WinnerAlertText_asset;
    Ref<ParticleSystem> Confetti;
    /// Each under an object with the bang of its own audio source.
    std::vector<Ref<ParticleSystem>> ConfettiCannons;
    Ref<Object> RemovalSpot;
    Ref<Light> LeaderLight;
    /// As the last "KOTHtick" named him.
    std::string Leader;
    bool LeaderOnHill = false;
    Ref<FrameRateCounter> FPS;
    bool Player1OnHill = false;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerStay(const Contact& contact) override;
    void OnTriggerExit(const Contact& contact) override;
    bool OnMessage(const Message& message);
    void Celebrate(const std::string& winner);
    void RemoveLocalPlayer();
    void Remove(Object& player) const;

    /// Whether a physics step ran since the last frame, so that a frame without one keeps the light as it was.
    bool Stepped = false;
};

/// Who stands on the hill, and for how long.
class KingOfTheHillOnHillSign final : public Component {
public:
    /// The sign's text for one "KOTHtick"; names are shown as written.
    static std::string TextFor(const Message& tick);

    void Describe(Members& members) override;

    Ref<WorldText> Display_txt;

private:
    void OnStart() override;
    void OnDestroy() override;
    bool OnMessage(const Message& message);
};

/// The leader, his time and the jackpot of the running match.
class KingOfTheHillRemainingSign final : public Component {
public:
    static std::string TextFor(const Message& tick);

    void Describe(Members& members) override;

    Ref<WorldText> Display_txt;

private:
    void OnStart() override;
    void OnDestroy() override;
    bool OnMessage(const Message& message);
};

/// The newest past winners and what they won, from the table "KOTH".
class KingOfTheHillPreviousLeadersSign final : public Component {
public:
    static constexpr std::uint32_t RowsRead = 500;
    static constexpr std::size_t RowsShown = 9;

    /// Newest first; rows whose time does not read count as the oldest.
    static std::string TextFor(std::vector<DatabaseObject> rows);

    void Describe(Members& members) override;

    Ref<WorldText> Winnings_txt;

private:
    void OnStart() override;
    void Load();
};

/// Whether a "KOTHtick" has its leader, his time and the jackpot.
bool IsHillTick(const Message& message);

}  // namespace vh
