#pragma once

#include <string_view>

namespace vh {

/// The keys of the player's stored choices, with the meaning of their values. An absent key reads as 0 unless said.
/// The quality level is the engine's own; the password lives in the credential store under `Password`.
namespace StoredSettings {

/// Text: the remembered account's user name; absent when none is remembered.
inline constexpr std::string_view Username = "username";
/// Text in the credential store: the remembered account's password.
inline constexpr std::string_view Password = "password";
/// 0: do not remember the account; absent: remember it.
inline constexpr std::string_view RememberMe = "rememberMe";
/// Absent: sound and music; 1: sound only; 2: silence.
inline constexpr std::string_view Audio = "audio";
/// Who may send private messages: 0 everyone, 1 friends only, 2 nobody.
inline constexpr std::string_view PMs = "PMs";
/// 1: incoming trade requests are ignored.
inline constexpr std::string_view IgnoreTrades = "ignore trades";
/// 1: the transparency camera is on.
inline constexpr std::string_view Transparency = "transparency";
/// 1: name tags over players, unless the quality level is 0.
inline constexpr std::string_view NameTags = "name tags";
/// 1: dying enemies neither burst into particles nor break apart.
inline constexpr std::string_view EnemyPartsOff = "enemy parts off";

enum class AudioChoice { All, SoundOnly, None };

/// Sets the volume and the music and stores the choice.
void SetAudio(AudioChoice choice);
/// What "audio" holds, for the start of a run.
AudioChoice StoredAudio();
void ApplyStoredAudio();
bool IsMusicOn();

/// Stores 1, or deletes the key.
void SetFlag(std::string_view key, bool on);

}  // namespace StoredSettings
}  // namespace vh
