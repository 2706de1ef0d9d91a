#pragma once

#include "zel/base/ref.h"
#include "zel/battle/core/bridge/user_data.h"
#include "zel/battle/core/fwd.h"
#include "zel/config/rows/card_pool.h"
#include "zel/platform/framework/reference_pool.h"

#include <string>
#include <vector>

namespace zel {

/// One card of a battle and how often it was picked. The count drives the stacks of the card's
/// gain and the event unlocks of its weapons. The logic module owns and releases the cards.
class CardData final : public IReference, public AUserData {
public:
    /// The gain starts at 1 stack; the count reaches it with the next change.
    [[nodiscard]] static Ref<CardData> Create(const cfg::battle::CardPool& row, int curNumber);

    [[nodiscard]] const cfg::battle::CardPool* cardCfg() const { return m_cardCfg; }
    [[nodiscard]] const std::vector<Ref<AWeaponData>>& weaponList() const { return m_weaponList; }
    /// Absent unless the card grants a gain and the gain's row exists.
    [[nodiscard]] const Ref<GainData>& gainData() const { return m_gainData; }
    [[nodiscard]] int count() const { return m_count; }

    void setCardNumber(int curNumber);
    /// One more pick, held at `maxCount`. In battle debug the count wraps to 0 instead.
    void addCardNumber();

    void addWeapon(const Ref<AWeaponData>& weapon);
    void removeWeapon(const Ref<AWeaponData>& weapon);
    [[nodiscard]] bool isWeaponCanUse(int weaponId) const;

    /// Lets each weapon test the events that wait for this card.
    void cardUpdateEventUnlockMap();

    [[nodiscard]] bool hasGain() const;
    [[nodiscard]] bool hasEvent() const { return targetType() == cfg::battle::TargetType::Event; }
    [[nodiscard]] bool hasBuff() const { return targetType() == cfg::battle::TargetType::Buff; }

    [[nodiscard]] int cardId() const { return row().Id; }
    [[nodiscard]] int poolId() const { return row().PoolId; }
    [[nodiscard]] bool isLowCard() const { return row().DefaultUnlock; }
    [[nodiscard]] cfg::battle::TargetType targetType() const { return row().TargetType; }
    [[nodiscard]] int targetId() const { return row().TargetId; }
    [[nodiscard]] const cfg::battle::CardPoolFilter& filter() const { return row().Filter; }
    [[nodiscard]] auto attributerType() const { return filter().AttributerType; }
    [[nodiscard]] int attributerId() const { return filter().AttributerId; }
    [[nodiscard]] const std::vector<int>& extra() const { return filter().Extra; }
    [[nodiscard]] int maxCount() const { return row().ChooseNum; }
    [[nodiscard]] cfg::item::ItemQuality quality() const { return row().Quality; }
    [[nodiscard]] const std::string& name() const { return row().Name; }
    [[nodiscard]] const std::string& desc() const { return row().Desc; }
    [[nodiscard]] const std::string& icon() const { return row().Icon; }
    /// `desc` in the player's language.
    [[nodiscard]] std::string cardDesc() const;

    [[nodiscard]] std::string ToString() const;

    void Clear() override;

private:
    [[nodiscard]] const cfg::battle::CardPool& row() const { return deref(m_cardCfg); }

    const cfg::battle::CardPool* m_cardCfg = nullptr;
    std::vector<Ref<AWeaponData>> m_weaponList;
    Ref<GainData> m_gainData;
    int m_count = 0;
};

} // namespace zel
