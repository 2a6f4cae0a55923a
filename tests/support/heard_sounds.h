#pragma once

#include "engine/audio/audio.h"

namespace vh::test {

/// Notes every sound that the current run starts while this lives.
struct HeardSounds : Owner {
    HeardSounds() {
        Audio::PlayedDispatcher->Add(
            this, [this](const Asset<Sound>& clip, Ref<AudioSource>) { Names.push_back(clip->Name()); });
    }

    int Count(std::string_view name) const { return static_cast<int>(std::count(Names.begin(), Names.end(), name)); }

    std::vector<std::string> Names;
};

}  // namespace vh::test
