#pragma once

#include "zel/base/ref.h"
#include "zel/battle/affects/fwd.h"
#include "zel/battle/core/fwd.h"

#include <optional>
#include <vector>

namespace zel {

/// The buff objects on one enemy, and the auras that cover it. It keeps its memory when emptied.
///
/// Buffs are listed by buff id, the ids in the order in which they were opened, and those of one id
/// in the order in which they were added.
class EnemyBuffList {
public:
    struct Entry {
        int buffId = 0;
        Ref<AffectBuff> buff;
        /// What the enemy's record counted the buff in under. It turns false when the caster goes.
        Ref<BuffData> record;
    };

    [[nodiscard]] const std::vector<Entry>& entries() const { return m_entries; }

    /// Gives the id its place in the order, unless it has one.
    void open(int buffId);
    [[nodiscard]] bool isOpen(int buffId) const;

    void add(const Entry& entry);

    /// Null when there is none.
    [[nodiscard]] const Entry* first(int buffId) const;

    /// Removes the buff's entry; none when it is not listed.
    std::optional<Entry> take(const Ref<AffectBuff>& buff);

    /// Forgets the buffs and the ids. The auras stay.
    void clear();

    void addAuraSource(int buffId, std::int64_t auraIndexId);

    /// True when that was the buff's last source.
    bool removeAuraSource(int buffId, std::int64_t auraIndexId);
    void clearAuras() { m_auras.clear(); }

private:
    struct Aura {
        friend bool operator==(const Aura&, const Aura&) = default;

        int buffId = 0;
        std::int64_t indexId = 0;
    };

    std::vector<int> m_buffIds;
    std::vector<Entry> m_entries;
    std::vector<Aura> m_auras;
};

} // namespace zel
