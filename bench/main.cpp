#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "comparison.h"

namespace vh::bench {
namespace {

constexpr int Rounds = 5;
constexpr double SecondsPerRound = 0.2;

/// Keeps the least processor time of each benchmark, since a busy machine only ever adds to it.
class BestTimes final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) fmt::print("{}: {}\n", run.run_name.function_name, run.error_message);
            const double time = run.error_occurred ? NAN : run.GetAdjustedCPUTime();
            double& best = Microseconds.try_emplace(run.run_name.function_name, time).first->second;
            if (std::isnan(time) || time < best) best = time;
        }
    }

    std::map<std::string, double> Microseconds;
};

std::string FloorKey(const Comparison& row) { return row.Name + " (floor)"; }

void Register(const std::string& name, Comparison::Work work) {
    // The whole process's time, because a software renderer works on threads of its own.
    benchmark::RegisterBenchmark(name.c_str(), work)
        ->MeasureProcessCPUTime()
        ->MinTime(SecondsPerRound)
        ->Unit(benchmark::kMicrosecond);
}

int Run(std::string_view filter) {
    std::vector<const Comparison*> rows = Comparison::All();
    std::erase_if(rows, [&](const Comparison* row) { return row->Name.find(filter) == std::string::npos; });
    if (rows.empty()) {
        fmt::print(stderr, "No row has \"{}\" in its name.\n", filter);
        return 2;
    }
    for (const Comparison* row : rows) {
        Register(row->Name, row->Figure);
        Register(FloorKey(*row), row->Floor);
    }
    BestTimes times;
    for (int round = 0; round < Rounds; ++round) benchmark::RunSpecifiedBenchmarks(&times);

    bool allMet = true;
    fmt::print("{:<44}{:>12}{:>12}{:>8}{:>8}\n", "", "figure, us", "floor, us", "ratio", "target");
    for (const Comparison* row : rows) {
        const double figure = times.Microseconds[row->Name], floor = times.Microseconds[FloorKey(*row)];
        const bool met = figure / floor <= row->Target;
        allMet = allMet && met;
        fmt::print("{:<44}{:>12.3f}{:>12.3f}{:>8.2f}{:>8.2f}  {:<6}  floor: {}\n", row->Name, figure, floor,
                   figure / floor, row->Target, met ? "ok" : "MISSED", row->FloorName);
    }
    return allMet ? 0 : 1;
}

}  // namespace
}  // namespace vh::bench

int main(int count, char** arguments) {
    benchmark::Initialize(&count, arguments);
    return vh::bench::Run(count > 1 ? arguments[1] : "");
}
