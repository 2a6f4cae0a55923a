#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace vh::bench {

/// A row of the report: some work of ours, and the least that such work can cost on this machine. Defining one at
/// namespace scope adds it. Either function may fail the row with `state.SkipWithError`.
struct Comparison {
    using Work = void (*)(benchmark::State&);

    Comparison(std::string name, std::string floorName, double target, Work figure, Work floor)
        : Name(std::move(name)), FloorName(std::move(floorName)), Target(target), Figure(figure), Floor(floor) {
        All().push_back(this);
    }

    static std::vector<const Comparison*>& All() {
        static std::vector<const Comparison*> all;
        return all;
    }

    std::string Name, FloorName;
    /// The most that the figure may be, in floors.
    double Target;
    Work Figure, Floor;
};

}  // namespace vh::bench
