#pragma once

#include <memory>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

struct Clip;

/// Plays a clip once across the whole scene, and keeps its last pose. The clip's calls are its signals.
class TimelinePlayer final : public Component {
public:
    TimelinePlayer();
    ~TimelinePlayer() override;
    void Describe(Members& members) override;

    /// From a signal, it stops the clock at that signal's moment.
    void Pause() { m_Paused = true; }
    void Resume() { m_Paused = false; }
    bool IsPaused() const { return m_Paused; }
    bool IsFinished() const { return m_Finished; }
    /// In seconds.
    float Elapsed() const { return m_Elapsed; }

    /// The engine's call, once a frame.
    static void AdvanceAll();

private:
    struct Staging;

    void OnCreate() override;
    void Advance();
    void MakeDueCalls();

    Asset<Clip> Timeline;
    bool m_Paused = false, m_Finished = false;
    float m_Elapsed = 0;
    size_t NextCall = 0;
    std::unique_ptr<Staging> Stage;
};

}  // namespace vh
