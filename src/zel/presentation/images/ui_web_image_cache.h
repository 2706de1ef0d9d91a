#pragma once

#include "zel/base/ordered_map.h"
#include "zel/platform/graphics/fwd.h"

#include <memory>
#include <string>

namespace zel {

/// The pictures from the web, by address or by file name, for as long as the engine runs.
/// A key without a sprite marks a picture that is being downloaded.
class UiWebImageCache {
public:
    [[nodiscard]] static UiWebImageCache& Instance();

    /// Null for an absent key and for a mark.
    [[nodiscard]] std::shared_ptr<Sprite> Get(std::string_view key) const;
    void Set(std::string_view key, std::shared_ptr<Sprite> sprite);

    /// True for a mark too.
    [[nodiscard]] bool Contains(std::string_view key) const { return m_cache.contains(key); }

    [[nodiscard]] bool isMarked(std::string_view key) const { return Contains(key) && !Get(key); }

    /// Forgets a download that came to nothing. A sprite under the key stays.
    void clearMark(std::string_view key);

    bool isLoading = false; ///< A file is being decoded, and the next must wait.

private:
    OrderedMap<std::string, std::shared_ptr<Sprite>> m_cache;
};

} // namespace zel
