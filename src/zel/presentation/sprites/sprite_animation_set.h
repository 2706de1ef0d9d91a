#pragma once

#include "zel/base/ordered_map.h"
#include "zel/platform/assets/asset.h"
#include "zel/presentation/sprites/sprite_animation_clip.h"

#include <optional>
#include <string_view>

namespace zel {

class AssetFile;

/// The named clips of an actor, shared by all actors of its kind. A name stands for the first clip
/// that bears it, looking through this set and then through the nested ones.
class SpriteAnimationSet final : public Asset {
public:
    using Clip = std::shared_ptr<SpriteAnimationClip>;

    /// Reads the format of `docs/formats/sprite-animations.md`.
    [[nodiscard]] static std::shared_ptr<SpriteAnimationSet> decode(const AssetFile& file);

    /// Takes a snapshot of the names, unless there is one, and warns of each duplicate.
    void EnsureIndex() const;
    /// To be called after a change to `clips`.
    void ClearIndex() { m_nameToClip.reset(); }

    /// Null when no set of the chain has the name, and for an empty one.
    [[nodiscard]] Clip TryGetClip(std::string_view name) const;
    [[nodiscard]] bool HasClip(std::string_view name) const { return TryGetClip(name) != nullptr; }

    /// This set's clips first; those that no name reaches are included.
    [[nodiscard]] std::vector<Clip> GetAllClips() const;
    /// Each name once, in the order of its first appearance.
    [[nodiscard]] std::vector<std::string> GetAllClipNames() const;

    std::shared_ptr<SpriteAnimationSet> nestedSet; ///< The chain must end.
    std::vector<Clip> clips;                       ///< Null entries are skipped.

private:
    mutable std::optional<OrderedMap<std::string, Clip>> m_nameToClip;
};

} // namespace zel
