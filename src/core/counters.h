#pragma once

#include "engine/scene/component.h"

namespace vh {

/// Counts physics steps. The room hands out its value, so that every client does the same thing on the same step.
class BasicCounter : public Component {
public:
    /// The remainder has the counter's sign; modulo 0 it is the counter itself. `n` is taken as 16 bits.
    int operator%(std::int64_t n) const;
    bool IsMultipleOf(std::int64_t n) const { return *this % n == 0; }

    std::int16_t Counter = 0;

protected:
    void OnStep() override;
};

/// A counter that copies the oldest of its kind, so that a group acts as one.
class HiveCounter final : public BasicCounter {
public:
    int HiveIndex() const;

private:
    void OnCreate() override { AllHiveCounters->push_back(this); }
    void OnStep() override;
    void OnDestroy() override { AllHiveCounters->erase(AllHiveCounters->begin() + HiveIndex()); }

    static inline RunLocal<std::vector<Ref<HiveCounter>>> AllHiveCounters;
};

}  // namespace vh
