#include "zel/base/numbers.h"
#include "zel/base/ordered_map.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/time.h"
#include "zel/services/scene/game_util.h"

#include <algorithm>

namespace zel {
namespace {

/// The time at which each tag may pass again.
///
/// Tags are made for every activation of an enemy or an effect. One whose time has come behaves
/// like an unknown one, so such tags are dropped whenever the table has doubled, and their strings
/// serve the next new ones.
class Throttles {
public:
    bool tryPass(std::string_view tag, float now, float seconds) {
        if (Entry* const known = m_filterList.find(tag)) [[likely]] {
            if (known->nextTime > now) {
                return false;
            }
            known->nextTime = now + seconds;
            return true;
        }
        if (m_filterList.size() >= m_sweepSize) {
            dropExpired(now);
        }
        add(tag, now + seconds);
        return true;
    }

    [[nodiscard]] int count() const { return countOf(m_filterList); }

private:
    static constexpr std::size_t kLeastSweepSize = 1024;

    struct Entry {
        std::unique_ptr<std::string> tag; ///< What the entry's key points into.
        float nextTime = 0.0F;
    };

    void add(std::string_view tag, float nextTime) {
        if (m_spareTags.empty()) {
            m_spareTags.push_back(std::make_unique<std::string>());
        }
        Entry entry{std::move(m_spareTags.back()), nextTime};
        m_spareTags.pop_back();
        const std::string_view key = entry.tag->assign(tag);
        m_filterList.insert(key, std::move(entry));
    }

    void dropExpired(float now) {
        for (auto& [tag, entry] : m_filterList) {
            if (!(entry.nextTime > now)) {
                m_spareTags.push_back(std::move(entry.tag));
                m_filterList.erase(*m_spareTags.back());
            }
        }
        m_sweepSize = std::max(kLeastSweepSize, 2 * m_filterList.size());
    }

    OrderedMap<std::string_view, Entry> m_filterList;
    std::vector<std::unique_ptr<std::string>> m_spareTags;
    std::size_t m_sweepSize = kLeastSweepSize;
};

EngineLocal<Throttles> throttles;

} // namespace

bool GameUtil::isAblePass(std::string_view filterTag, float pastTime) {
    return throttles->tryPass(filterTag, Time::time(), pastTime);
}

int GameUtil::throttleCount() {
    return throttles->count();
}

} // namespace zel
