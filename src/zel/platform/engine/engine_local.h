#pragma once

#include <cstdint>

namespace zel {

/// The order in which an engine's state goes. Within a stage, what was made last goes first.
enum class ShutdownStage : std::uint8_t { Routines, Tweens, Scene, Services, Pools };

namespace detail {

/// What the engine knows of an `EngineLocal`.
class EngineLocalSlot {
public:
    EngineLocalSlot(const EngineLocalSlot&) = delete;
    EngineLocalSlot& operator=(const EngineLocalSlot&) = delete;

    [[nodiscard]] ShutdownStage stage() const { return m_stage; }
    virtual void destroy() = 0;

    static void requireEngine();

protected:
    constexpr explicit EngineLocalSlot(ShutdownStage stage) : m_stage(stage) {}
    ~EngineLocalSlot() = default;

    void enlist();

private:
    ShutdownStage m_stage;
};

} // namespace detail

/// Static state that belongs to the running engine: made at first use, destroyed when the engine
/// shuts down, and made afresh in the next engine. Using it without an engine throws.
///
/// Define each one at namespace scope in one `.cpp`, never in a header or a template: there it
/// could exist twice, in the host and in a module. If `T` has a `shutdown()`, that runs first,
/// while the state can still be reached.
template <class T>
class EngineLocal final : detail::EngineLocalSlot {
public:
    constexpr explicit EngineLocal(ShutdownStage stage = ShutdownStage::Services)
        : EngineLocalSlot(stage) {}

    T& operator*() {
        if (m_value == nullptr) [[unlikely]] {
            create();
        }
        return *m_value;
    }

    T* operator->() { return &**this; }

    /// Null before the first use.
    [[nodiscard]] T* peek() const { return m_value; }

private:
    [[gnu::noinline]] void create() {
        requireEngine();
        m_value = new T();
        enlist();
    }

    void destroy() override {
        if constexpr (requires { m_value->shutdown(); }) {
            m_value->shutdown();
        }
        const T* const value = m_value;
        m_value = nullptr;
        delete value;
    }

    // Not a smart pointer: without a destructor to register, no order of statics matters.
    T* m_value = nullptr;
};

} // namespace zel
