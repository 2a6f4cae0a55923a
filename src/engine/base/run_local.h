#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

namespace vh {

/// Holds the values of every `RunLocal` for one run of the engine. It belongs to one thread.
class RunStorage {
public:
    RunStorage() { MakeCurrent(); }
    /// Destroys the values, newest first.
    ~RunStorage();
    RunStorage(const RunStorage&) = delete;
    RunStorage& operator=(const RunStorage&) = delete;

    /// A process may hold several runs, as tests do; `RunLocal`s read the current one.
    void MakeCurrent() { Current = this; }
    /// Whether the calling thread has a current run.
    static bool Exists() { return Current != nullptr; }
    bool IsCurrent() const { return Current == this; }

private:
    template <class T>
    friend class RunLocal;

    struct Made {
        std::size_t Index;
        void (*Destroy)(void*);
    };

    static void* Create(std::atomic<std::size_t>& index, void* (*make)(), void (*destroy)(void*));

    static inline thread_local RunStorage* Current = nullptr;
    std::vector<void*> Values{nullptr};
    std::vector<Made> Order;
};

/// A static variable whose value belongs to the run: value-initialised at first use, gone with the engine.
///
///     static inline RunLocal<std::vector<Ref<Enemy>>> AllEnemies;
///     AllEnemies->push_back(this);
template <class T>
class RunLocal {
public:
    constexpr RunLocal() = default;
    RunLocal(const RunLocal&) = delete;
    RunLocal& operator=(const RunLocal&) = delete;

    T& operator*() const {
        const RunStorage* run = RunStorage::Current;
        const std::size_t index = Index.load(std::memory_order_relaxed);
        void* value = run && index < run->Values.size() ? run->Values[index] : nullptr;
        if (!value) [[unlikely]] {
            value = RunStorage::Create(
                Index, []() -> void* { return new T(); }, [](void* made) { delete static_cast<T*>(made); });
        }
        return *static_cast<T*>(value);
    }
    T* operator->() const { return &**this; }

private:
    /// Atomic because the local server has a run of its own on another thread.
    mutable std::atomic<std::size_t> Index = 0;
};

}  // namespace vh
