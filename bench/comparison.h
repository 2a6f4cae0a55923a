#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace vh::bench {

/// A row of the report: some work of ours, and the least that such work can cost on this machine. Defining one at
/// namespace scope adds it.
struct Comparison {
    /// Measured as processor time by the benchmark library. Either may fail the row with `state.SkipWithError`.
    using Work = void (*)(benchmark::State&);
    /// Measures something other than time, such as memory or a single frame: the figure and the floor at once.
    using Measure = std::pair<double, double> (*)();
    /// Another condition of the row, checked after it ran: empty when it holds, else what went wrong.
    using Check = std::string (*)();
    /// Whether the target is a number of floors, or how far the figure may exceed the floor in its own unit.
    enum class Bound { Ratio, Excess };

    Comparison(std::string name, std::string floorName, double target, Work figure, Work floor, Check also = nullptr)
        : Name(std::move(name)),
          FloorName(std::move(floorName)),
          Target(target),
          Figure(figure),
          Floor(floor),
          Also(also) {
        All().push_back(this);
    }
    Comparison(std::string name, std::string floorName, Bound bound, double target, std::string unit, Measure measure)
        : Name(std::move(name)),
          FloorName(std::move(floorName)),
          Target(target),
          Limit(bound),
          Unit(std::move(unit)),
          Measured(measure) {
        All().push_back(this);
    }

    static std::vector<const Comparison*>& All() {
        static std::vector<const Comparison*> all;
        return all;
    }

    bool Meets(double figure, double floor) const {
        return Limit == Bound::Ratio ? figure / floor <= Target : figure - floor <= Target;
    }

    std::string Name, FloorName;
    double Target;
    Bound Limit = Bound::Ratio;
    std::string Unit = "us";
    Work Figure = nullptr, Floor = nullptr;
    Check Also = nullptr;
    Measure Measured = nullptr;
};

}  // namespace vh::bench
