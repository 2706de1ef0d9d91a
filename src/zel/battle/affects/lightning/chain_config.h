#pragma once

#include "zel/battle/affects/shape_config.h"
#include "zel/platform/scene/fwd.h"

namespace zel {

/// The settings of a chain, which is as thick as `size.x`.
class ChainConfig : public ShapeConfig {
public:
    /// Between two objects, which it follows and ends with.
    ChainConfig(const Ref<AffectData>& data, const Ref<SceneObject>& start,
                const Ref<SceneObject>& content);

    /// Between two points. Having no objects, one that recovers automatically does so at once.
    ChainConfig(const Ref<AffectData>& data, Vector3 start, Vector3 end, bool recoversItself);

    Ref<SceneObject> startGo;
    Ref<SceneObject> contentGo;

    /// The ends unless both objects are there. (1, 1, 1) is no end, and leaves the chain as it is.
    Vector3 startPosition{};
    Vector3 endPosition{};

    bool singleLifeCycle = false; ///< It neither follows its objects nor ends with them.

    // For the logic module.
    int targetCount = 0;
    float chainOrginLength = 500.0F;
};

} // namespace zel
