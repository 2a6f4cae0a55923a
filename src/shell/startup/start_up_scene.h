#pragma once

#include "engine/base/operation.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace vh {

class Label;

/// The first screen: it loads the main menu in its own place and shows how far that has come.
class StartUpScene final : public Component {
public:
    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowFailure(const std::string& error);

    Ref<Label> Progress_txt;
    Operation<Ref<Scene>> SceneLoad;
};

}  // namespace vh
