/*
 * Times three engine services: running a frame of components, raising an event, and finding
 * objects by name and tag. The first two are set against the bare C++ calls that do equivalent
 * work, and the lookup against itself with a hundredth of the objects, which shows how its cost
 * grows.
 */
#include "allocations.h"
#include "comparison.h"
#include "engine/engine.h"
#include "engine/scene/component.h"

namespace vh::bench {
namespace {

constexpr int ComponentCount = 5000;
constexpr int SubscriberCount = 800;

// Does nothing, so that the frame's time is the engine's own cost of reaching the components.
struct Idle final : Component {
    void OnFrame() override {}
};

void FrameOfComponents(benchmark::State& state) {
    Engine engine({});
    for (int i = 0; i < ComponentCount; ++i) Object::Create("idle")->Add<Idle>();
    engine.Frame();
    ExpectNoAllocation(state, [&] { engine.Frame(); });
    for (auto _ : state) engine.Frame();
}

struct Plain {
    virtual ~Plain() = default;
    virtual void Call() {}
};

void VirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<Plain>> objects(ComponentCount);
    for (auto& object : objects) object = std::make_unique<Plain>();
    // Lets the pointers escape, so the compiler can't assume which objects the calls reach.
    benchmark::DoNotOptimize(objects.data());
    for (auto _ : state) {
        for (const auto& object : objects) object->Call();
    }
}

struct Subscriber : Owner {
    void Hear(int value) { Sum += value; }
    long Sum = 0;
};

void RaiseEvent(benchmark::State& state) {
    Engine engine({});
    // Sized once and not resized afterwards, because the event is given the subscribers'
    // addresses.
    std::vector<Subscriber> subscribers(SubscriberCount);
    Event<int> event;
    for (Subscriber& subscriber : subscribers) event.Add(&subscriber, &Subscriber::Hear);
    for (auto _ : state) event.Raise(1);
}

void FunctionCalls(benchmark::State& state) {
    std::vector<long> sums(SubscriberCount);
    std::vector<std::function<void(int)>> functions;
    // Holds a reference into `sums`, which must therefore not reallocate.
    for (long& sum : sums) functions.emplace_back([&sum](int value) { sum += value; });
    for (auto _ : state) {
        for (const auto& function : functions) function(1);
    }
}

template <int ObjectCount>
void LookUp(benchmark::State& state) {
    constexpr int Wanted = 100;
    Engine engine({});
    std::vector<std::pair<std::string, std::string>> keys;
    for (int i = 0; i < ObjectCount; ++i) {
        const Ref<Object> object = Object::Create(fmt::format("object {:05}", i));
        // Ten objects in a row share a tag: objects 100 to 109 all get "tag 00010".
        object->SetTag(fmt::format("tag {:05}", i / 10));
        // Picks keys at even steps, every 100th of 10,000 objects or each of 100, so both sizes
        // look up 100 keys. ObjectCount must be a multiple of Wanted; below 100 the step would be
        // 0.
        if (i % (ObjectCount / Wanted) == 0) keys.emplace_back(object->Name(), object->Tag());
    }
    // Counts a pass over the keys as 100 iterations, so the reported time is for one name and one
    // tag.
    while (state.KeepRunningBatch(Wanted)) {
        for (const auto& [name, tag] : keys) {
            benchmark::DoNotOptimize(Object::Find(name));
            benchmark::DoNotOptimize(Object::FindWithTag(tag));
        }
    }
}

const Comparison Frame{"a frame of 5,000 components", "plain virtual calls", 3, FrameOfComponents, VirtualCalls};
const Comparison Raise{"an event with 800 subscribers", "std::function calls", 3, RaiseEvent, FunctionCalls};
const Comparison Find{"finding by name and tag among 10,000", "among 100", 2, LookUp<10000>, LookUp<100>};

}  // namespace
}  // namespace vh::bench
