#pragma once

#include "zel/platform/graphics/fwd.h"
#include "zel/platform/scene/component.h"

#include <vector>

namespace zel {

class SavedFields;
class SkeletonAnimation;
class WorldLabel;

/// Fades the sprites, labels, particle systems and skeletons on and below its object together.
/// It gathers the active ones when it starts, and takes the alpha of that moment as applied.
class AlphaGroup final : public Component {
public:
    void savedFields(SavedFields& fields);

    float alpha = 1.0F;

protected:
    void start() override;

private:
    void update() override;

    float m_alpha = 1.0F; ///< The alpha that shows.
    std::vector<Ref<SpriteRenderer>> m_spriteRenderers;
    std::vector<Ref<WorldLabel>> m_textLabels;
    std::vector<Ref<ParticleSystem>> m_particleSystems;
    std::vector<Ref<SkeletonAnimation>> m_skeletonAnimations;
};

} // namespace zel
