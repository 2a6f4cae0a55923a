/*
 * Runs the rows whose name contains the filter, prints figure, floor and ratio, and gives an exit
 * code: 0 when the targets are met, 1 when one is missed, 2 when no row fits. Timed rows go
 * through the benchmark library as two benchmarks, figure and floor, whose best times meet again
 * by name in the table. Measured rows run once, after the timed ones.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "comparison.h"
#include "resident.h"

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
            // A failed round gives NaN, which sticks, because comparing with it is false: 12, 10,
            // 11 keeps 10, but 12, NaN, 10 keeps NaN. No target is met by NaN, so one failure
            // fails the row.
            if (std::isnan(time) || time < best) best = time;
        }
    }

    std::map<std::string, double> Microseconds;
};

std::string FloorKey(const Comparison& row) { return row.Name + " (floor)"; }

// The unit has to stay microseconds, as the table prints these times under the rows' default unit.
void Register(const std::string& name, Comparison::Work work) {
    // The whole process's time, because a software renderer works on threads of its own.
    benchmark::RegisterBenchmark(name.c_str(), work)
        ->MeasureProcessCPUTime()
        ->MinTime(SecondsPerRound)
        ->Unit(benchmark::kMicrosecond);
}

std::string TargetText(const Comparison& row) {
    return row.Limit == Comparison::Bound::Ratio ? fmt::format("{:.2f}", row.Target)
                                                 : fmt::format("+{:g} {}", row.Target, row.Unit);
}

int Run(std::string_view filter) {
    std::vector<const Comparison*> rows = Comparison::All();
    // An empty filter is found in any name and so keeps the rows.
    std::erase_if(rows, [&](const Comparison* row) { return row->Name.find(filter) == std::string::npos; });
    if (rows.empty()) {
        fmt::print(stderr, "No row has \"{}\" in its name.\n", filter);
        return 2;
    }
    bool timed = false;
    for (const Comparison* row : rows) {
        if (row->Measured) continue;
        Register(row->Name, row->Figure);
        Register(FloorKey(*row), row->Floor);
        timed = true;
    }
    BestTimes times;
    // A round runs figures and floors alike, so a busy spell is less likely to spoil one side of a
    // row in all its rounds.
    for (int round = 0; timed && round < Rounds; ++round) benchmark::RunSpecifiedBenchmarks(&times);
    std::map<const Comparison*, std::pair<double, double>> measured;
    for (const Comparison* row : rows) {
        if (row->Measured) measured[row] = row->Measured();
    }

    bool allMet = true;
    fmt::print("{:<48}{:>14}{:>14}{:>8}{:>10}\n", "", "figure", "floor", "ratio", "target");
    for (const Comparison* row : rows) {
        const auto [figure, floor] = row->Measured
                                         ? measured[row]
                                         : std::pair(times.Microseconds[row->Name], times.Microseconds[FloorKey(*row)]);
        // Called after the rounds, since a check may read what the figure left behind, such as the
        // count of draw calls.
        const std::string problem = row->Also ? row->Also() : std::string();
        const bool met = row->Meets(figure, floor) && problem.empty();
        allMet = allMet && met;
        fmt::print("{:<48}{:>11.1f} {:<2}{:>11.1f} {:<2}{:>8.2f}{:>10}  {:<6}  floor: {}\n", row->Name, figure,
                   row->Unit, floor, row->Unit, figure / floor, TargetText(*row), met ? "ok" : "MISSED",
                   row->FloorName);
        if (!problem.empty()) fmt::print("{:<48}{}\n", "", problem);
    }
    return allMet ? 0 : 1;
}

}  // namespace
}  // namespace vh::bench

int main(int count, char** arguments) {
    // The rows that weigh memory or a start run this program again to make one thing alone.
    if (count == 3 && std::string_view(arguments[1]) == "--resident") return vh::bench::PrintResident(arguments[2]);
    if (count == 3 && std::string_view(arguments[1]) == "--start") return vh::bench::PrintStart(arguments[2]);
    // Takes the library's own flags out of the arguments, so what is then left first is the
    // filter.
    benchmark::Initialize(&count, arguments);
    return vh::bench::Run(count > 1 ? arguments[1] : "");
}
