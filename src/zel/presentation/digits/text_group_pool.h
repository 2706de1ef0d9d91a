#pragma once

#include "zel/presentation/digits/glyph_instance.h"

#include <span>
#include <vector>

namespace zel {

/// Room for a fixed number of floating texts of a fixed length. It allocates only when it is made.
class TextGroupPool {
public:
    TextGroupPool(std::size_t groupCount, std::size_t charactersPerGroup);

    [[nodiscard]] std::size_t charactersPerGroup() const { return m_charactersPerGroup; }

    /// The slots of a new text, cut to a group's length, for the caller to fill. When every group
    /// is in use the oldest text gives way. Empty, with nothing changed, if it would have no slot.
    [[nodiscard]] std::span<GlyphInstance> add(std::size_t characterCount, float spawnTime,
                                               float lifetimeSeconds);
    /// Frees the texts whose lifetime has passed.
    void expire(float now);

    /// The live texts, oldest first.
    [[nodiscard]] int textCount() const { return static_cast<int>(m_activeCount); }
    [[nodiscard]] std::span<const GlyphInstance> glyphsOfText(int index) const;

private:
    struct TextGroupInfo {
        std::size_t InstanceOffset = 0;
        std::size_t CharacterCount = 0;
        float SpawnTime = 0.0F;
        float LifetimeSeconds = 0.0F;
    };

    /// The place in the ring that lies so many groups after the oldest.
    [[nodiscard]] std::size_t placeOf(std::size_t rank) const;
    [[nodiscard]] static bool expiresAfter(const TextGroupInfo& younger,
                                           const TextGroupInfo& elder);
    [[nodiscard]] bool isInExpiryOrder() const;
    void EnsureCapacityForNewGroup();
    void freeOldest();

    std::size_t m_charactersPerGroup;
    std::vector<GlyphInstance> m_slots;
    /// A ring of all groups: from `m_oldest` on the live ones in order of age, then the free ones.
    std::vector<TextGroupInfo> m_groups;
    std::size_t m_oldest = 0;
    std::size_t m_activeCount = 0;
    /// While each live text is spawned no earlier and lives no shorter than the one before it,
    /// none outlives a younger one: when the oldest lives on, so do all the others.
    bool m_isInExpiryOrder = true;
};

} // namespace zel
