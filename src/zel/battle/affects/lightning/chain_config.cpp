/*
 * Builds a chain's settings from its affect data, with either two objects or two points as ends;
 * the second form runs through the first with no objects.
 */
#include "zel/battle/affects/lightning/chain_config.h"

namespace zel {

ChainConfig::ChainConfig(const Ref<AffectData>& data, const Ref<SceneObject>& start,
                         const Ref<SceneObject>& content)
    : ShapeConfig(data), startGo(start), contentGo(content) {
    readSize();
    readTicks();
    targetCount = intAttribute(cfg::battle::AttrAffectType::Count);
}

ChainConfig::ChainConfig(const Ref<AffectData>& data, Vector3 start, Vector3 end,
                         bool recoversItself)
    : ChainConfig(data, nullptr, nullptr) {
    startPosition = start;
    endPosition = end;
    autoRecovery = recoversItself;
}

} // namespace zel
