#pragma once

#include "zel/base/ref.h"
#include "zel/battle/affects/fwd.h"
#include "zel/battle/core/fwd.h"

#include <optional>
#include <vector>

namespace zel {

/// The buff objects on one enemy, and the auras that cover it. It keeps its memory when emptied.
class EnemyBuffList {
public:
    /// All it takes to undo a buff, since its record goes with its caster.
    struct Entry {
        int buffId = 0;
        Ref<AffectBuff> buff;
        /// What the enemy's record has counted in; null once that has been counted out early.
        Ref<BuffData> record;
        std::int64_t indexId = 0; ///< Of the running buff, as it was counted in.
        bool isStacking = false;
        bool isControl = false;
        std::uint64_t serial = 0; ///< Given by `add`.
    };

    /// In the order in which they were added.
    [[nodiscard]] const std::vector<Entry>& entries() const { return m_entries; }

    /// The oldest of that id, or null.
    [[nodiscard]] const Entry* first(int buffId) const { return firstAfter(buffId, 0); }

    /// Gives the id its place in the order of `forEach`, unless it has one.
    void open(int buffId);
    void add(Entry entry);

    /// Removes the buff's entry; none when it is not listed.
    std::optional<Entry> take(const Ref<AffectBuff>& buff);

    /// The enemy's record has counted the control buffs out, although their objects live on.
    void forgetControlRecords();

    /// Forgets the buffs and their ids. The auras stay.
    void clear();

    /// Visits copies of the id's entries, oldest first. The visitor may change the list: what it
    /// adds is not visited, and neither is what it takes.
    template <class Visit>
    void forEachOf(int buffId, const Visit& visit) const {
        const std::uint64_t newest = m_lastSerial;
        for (const Entry* next = first(buffId); next != nullptr && next->serial <= newest;) {
            const Entry entry = *next;
            visit(entry);
            next = firstAfter(buffId, entry.serial);
        }
    }

    /// The same for one id after the other.
    template <class Visit>
    void forEach(const Visit& visit) const {
        for (std::size_t index = 0; index < m_buffIds.size(); ++index) {
            forEachOf(m_buffIds[index], visit);
        }
    }

    void addAuraSource(int buffId, std::int64_t auraIndexId);

    /// True when that was the buff's last source.
    bool removeAuraSource(int buffId, std::int64_t auraIndexId);
    void clearAuras() { m_auras.clear(); }

    /// Another caster's aura has stacked on a buff of that id, and put its own gains on the enemy.
    void addGuestRecord(int buffId, const Ref<BuffData>& record);
    std::optional<Ref<BuffData>> takeGuestRecord(int buffId);

private:
    struct Aura {
        friend bool operator==(const Aura&, const Aura&) = default;

        int buffId = 0;
        std::int64_t indexId = 0;
    };

    struct Guest {
        friend bool operator==(const Guest&, const Guest&) = default;

        int buffId = 0;
        Ref<BuffData> record;
    };

    [[nodiscard]] const Entry* firstAfter(int buffId, std::uint64_t serial) const;

    std::vector<int> m_buffIds;
    std::vector<Entry> m_entries;
    std::vector<Aura> m_auras;
    std::vector<Guest> m_guests;
    std::uint64_t m_lastSerial = 0;
};

} // namespace zel
