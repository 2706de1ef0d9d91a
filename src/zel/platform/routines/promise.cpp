#include "zel/platform/routines/promise.h"

#include "zel/platform/routines/routine_run.h"

#include <array>
#include <utility>

namespace zel::detail {
namespace {

/// Ended frames wait here by size class. They hold no state, so engines can share them.
struct IdleFrame {
    IdleFrame* next = nullptr;
};

constexpr std::size_t kSizeStep = 64;
std::array<IdleFrame*, 64> idleFrames{};

std::size_t sizeClassOf(std::size_t bytes) {
    return (bytes + kSizeStep - 1) / kSizeStep;
}

bool isPooled(std::size_t sizeClass) {
    // A pool would hide the very faults that the sanitizer is there to find.
    constexpr bool kIsSanitized = __has_feature(address_sanitizer);
    return !kIsSanitized && sizeClass < idleFrames.size();
}

} // namespace

void* PromiseBase::operator new(std::size_t bytes) {
    const std::size_t sizeClass = sizeClassOf(bytes);
    if (!isPooled(sizeClass)) {
        return ::operator new(bytes);
    }
    if (IdleFrame*& idle = idleFrames[sizeClass]; idle != nullptr) {
        return std::exchange(idle, idle->next);
    }
    return ::operator new(sizeClass * kSizeStep);
}

void PromiseBase::operator delete(void* frame, std::size_t bytes) noexcept {
    const std::size_t sizeClass = sizeClassOf(bytes);
    if (isPooled(sizeClass)) {
        idleFrames[sizeClass] = ::new (frame) IdleFrame{idleFrames[sizeClass]};
    } else {
        ::operator delete(frame);
    }
}

std::coroutine_handle<> PromiseBase::enterFrom(PromiseBase& caller) noexcept {
    m_caller = &caller;
    m_run = caller.m_run;
    return m_run->transferTo(*this);
}

std::coroutine_handle<> PromiseBase::leave() noexcept {
    return m_caller != nullptr ? m_run->transferTo(*m_caller) : std::noop_coroutine();
}

} // namespace zel::detail
