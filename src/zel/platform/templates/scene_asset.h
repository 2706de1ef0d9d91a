#pragma once

#include "zel/base/ref.h"
#include "zel/platform/assets/asset.h"
#include "zel/platform/scene/fwd.h"
#include "zel/platform/scene/load_scene_mode.h"

namespace zel {

struct ObjectPlan;

/// The content of a scene file, which `docs/formats/templates.md` describes.
class SceneAsset final : public Asset {
public:
    explicit SceneAsset(ObjectPlan plan);
    ~SceneAsset() override;

    /// Makes a scene with this asset's name within the call; `Scene::unload` ends it. As `Single`
    /// it first unloads the others, and becomes the active scene.
    Ref<Scene> load(LoadSceneMode mode) const;

private:
    std::shared_ptr<const ObjectPlan> m_plan;
};

} // namespace zel
