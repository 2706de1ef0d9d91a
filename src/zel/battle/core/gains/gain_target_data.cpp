/*
 * Files a gain's holders by kind and carries stack changes to them. The link runs both ways: the
 * registry lists the holder, and the holder keeps a handle to the registry so it can sign off when
 * cleared.
 */
#include "zel/battle/core/gains/gain_target_data.h"

#include "zel/battle/core/gains/gain_data.h"
#include "zel/battle/core/record_handles.h"

#include <utility>

namespace zel {
namespace {

using cfg::battle::GainSourceType;

// A kind missing here, such as `Monster`, keeps the stacks it had when the gain was applied.
constexpr std::array kKindsThatFollowStacks{GainSourceType::Affect,     GainSourceType::Bullet,
                                            GainSourceType::Buff,       GainSourceType::Call,
                                            GainSourceType::Skill,      GainSourceType::Weapon,
                                            GainSourceType::EventValue, GainSourceType::Hero};

} // namespace

Ref<GainTargetData> GainTargetData::Create(GainData& gain) {
    const auto registry = ReferencePool::acquire<GainTargetData>();
    registry->m_gainData = gain;
    return registry;
}

GainTargetData::Holders* GainTargetData::listOf(const Ref<GainHolder>& holder) {
    const Kind kind = holder ? holder->holderKind() : Kind::None;
    return kind == Kind::None ? nullptr : &checkedAt(m_holders, static_cast<int>(kind));
}

void GainTargetData::add(const Ref<GainHolder>& holder) {
    Holders* const list = listOf(holder);
    // A holder already listed gets no second handle.
    if (list != nullptr && list->insert(holder)) {
        addLiveHandle(holder->m_registries, Ref(this));
    }
}

void GainTargetData::remove(const Ref<GainHolder>& holder) {
    Holders* const list = listOf(holder);
    if (list != nullptr && list->erase(holder)) {
        std::erase(holder->m_registries, Ref(this));
    }
}

void GainTargetData::updateStacks() {
    // A holder may release the gain as it takes it: a buff whose level it changes does.
    const Ref<GainData> gain = m_gainData;
    // Read once, before a holder can release the gain.
    const bool isSpent = gain->stacks() <= 0;
    // Taken out of the member so that a nested update cannot overwrite this walk; its capacity is
    // reused.
    std::vector<Ref<GainHolder>> walk = std::move(m_spareWalk);
    for (const Kind kind : kKindsThatFollowStacks) {
        walk.clear();
        // Copied because removing or reapplying the gain edits the list being walked.
        for (const Ref<GainHolder>& holder : holders(kind)) {
            walk.push_back(holder);
        }
        for (auto holder = walk.rbegin(); holder != walk.rend() && gain; ++holder) {
            if (*holder && isSpent) {
                (*holder)->removeGain(*gain);
            } else if (*holder) {
                (*holder)->reapplyGain(*gain);
            }
        }
    }
    m_spareWalk = std::move(walk);
}

void GainTargetData::Clear() {
    // Holders are not told; their handles to this registry read as false after its release, and
    // their own `Clear` skips them.
    m_gainData = nullptr;
    for (Holders& list : m_holders) {
        list.clear();
    }
}

} // namespace zel
