/*
 * Fills the run's tables from a fixed list of sources, either one asset after another through
 * callbacks or all at once. Both ways report through one shared operation, which tells callers
 * when the tables are ready.
 */
#include "core/stats/all_stats.h"

#include "core/helpers/utils.h"
#include "engine/assets/assets.h"

namespace vh {

Operation<> AllStats::LoadAllStats() {
    const bool failed = Loading->IsDone() && !Loading->Succeeded();
    if (Loading->IsValid() && !failed) return *Loading;
    *RunTables = {};
    *Loading = Operation<>::Begin();
    LoadFrom(0);
    return *Loading;
}

void AllStats::LoadNow() {
    if (Loading->Succeeded()) return;
    // Filled apart from the run's tables, so a fault that throws leaves those as they were.
    StatTables tables;
    for (const StatTables::Source& source : StatTables::Sources()) {
        source.Read(tables, Assets::Get<TextAsset>(source.Key())->Text);
    }
    *RunTables = std::move(tables);
    // A load that is still pending keeps its operation, so those waiting on it hear of this
    // success.
    if (!Loading->IsValid() || Loading->IsDone()) *Loading = Operation<>::Begin();
    Loading->Succeed();
}

void AllStats::LoadFrom(std::size_t sourceIndex) {
    // The callbacks keep this operation, even if a later load replaces the shared one.
    const Operation<> load = *Loading;
    if (sourceIndex == StatTables::Sources().size()) return load.Succeed();

    const StatTables::Source& source = StatTables::Sources()[sourceIndex];
    const auto read = [=](const Asset<TextAsset>& asset) {
        // LoadNow may have overtaken this load.
        if (load.IsDone()) return;
        try {
            source.Read(*RunTables, asset->Text);
        } catch (const ContentError& error) {
            Log::Error("{}", error.what());
            return load.Fail(error.what());
        }
        LoadFrom(sourceIndex + 1);
    };
    Assets::Load<TextAsset>(source.Key()).Then(TheRun(), read).Otherwise(TheRun(), [=](const std::string& error) {
        load.Fail(error);
    });
}

bool AllStats::IsCurrentAreaPVP() { return Tables().IsAreaPVP(Utils::Area()); }

}  // namespace vh
