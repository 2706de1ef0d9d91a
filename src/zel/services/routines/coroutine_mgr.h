#pragma once

#include "zel/base/enum.h"
#include "zel/base/ordered_map.h"
#include "zel/platform/routines/routine.h"
#include "zel/platform/scene/component.h"

#include <deque>
#include <optional>

namespace zel {

ZEL_ENUM(CoroutineState, None, Running, Stop);

/// Runs routines under tags, by which they can be stopped and asked about.
///
/// A routine runs to its first wait before its tag is tracked, and one that is over by then is
/// never tracked. A routine that the engine drops with its host stays tracked as running until its
/// tag is stopped. Once warm, starting and stopping allocate nothing.
class CoroutineMgr final : public Component {
public:
    /// None for a tag that the manager makes. A tag that is still tracked passes to the new
    /// routine, with an error in the log, and the earlier one runs on untracked.
    using Tag = std::optional<std::string_view>;

    [[nodiscard]] static CoroutineMgr& Instance();

    /// Stops every tracked routine. The next `Instance` is a new manager.
    static void Dispose();

    // Each gives the routine's tag, in a buffer that the next start overwrites. Assigning it to a
    // string that is kept between routines costs no allocation.

    /// On the manager itself, as "cor_7".
    const std::string& startCoroutine(Routine routine, Tag tag = {});

    /// On the host, as "<name of its object>_cor_7".
    const std::string& startCoroutine(Ref<Component> host, Routine routine, Tag tag = {});

    /// On the host, as "<name>_cor_7".
    const std::string& startCoroutine(Ref<Component> host, std::string_view name, Routine routine,
                                      Tag tag = {});

    /// Does nothing for an empty tag or one that is not tracked.
    void stopCoroutine(std::string_view tag);

    /// Forgets the tag without stopping its routine.
    void endCoroutine(std::string_view tag);
    void stopAll();

    [[nodiscard]] bool isRunning(std::string_view tag) const { return m_table.contains(tag); }
    [[nodiscard]] bool isStop(std::string_view tag) const { return !isRunning(tag); }
    [[nodiscard]] int getCoroutineCount() const { return static_cast<int>(m_table.size()); }

private:
    /// One started routine. Records are reused, and a `Ref` to one lasts for a single routine.
    struct CoroutineData final : Tracked {
        using Tracked::renewHandles;

        std::string tag;
        RoutineHandle handle;
        CoroutineState state = CoroutineState::None;
    };

    static Routine runToEnd(Ref<CoroutineMgr> manager, Ref<CoroutineData> record, Routine routine);

    const std::string& launch(Component& host, Routine routine, Tag tag, std::string_view name,
                              std::string_view infix);
    [[nodiscard]] CoroutineData& takeRecord();
    void track(CoroutineData& record);
    void stop(CoroutineData& record);
    void release(CoroutineData& record);

    int m_tagCounter = 0;
    std::string m_lastTag;

    /// The running routines. Each key is a view of its record's tag.
    OrderedMap<std::string_view, CoroutineData*> m_table;
    std::deque<CoroutineData> m_records;
    std::vector<CoroutineData*> m_spareRecords;
};

} // namespace zel
