#pragma once

#include "zel/base/ref.h"
#include "zel/platform/packages/asset_handle.h"
#include "zel/platform/scene/fwd.h"
#include "zel/platform/scene/load_scene_mode.h"

namespace zel {

struct SceneLoadOptions {
    LoadSceneMode mode = LoadSceneMode::Single;

    /// Holds the loaded scene back until `SceneHandle::resume`.
    bool isSuspended = false;

    /// Above 0, the scene opens in its frame even if other loads have used up the time slice.
    int priority = 0;
};

/// One load of a scene. Dropping the handle frees the scene's bundles, and leaves the scene open.
class SceneHandle final : public AssetHandle {
public:
    SceneHandle(std::shared_ptr<PackageContent> content, std::string location,
                SceneLoadOptions options);

    /// Null until the load has succeeded.
    [[nodiscard]] const Ref<Scene>& scene() const { return m_scene; }

    void resume() { m_options.isSuspended = false; }

    /// Waits for the load, closes the scene and releases the handle. It fails if the load does.
    std::shared_ptr<AsyncOperation> unloadAsync();

private:
    [[nodiscard]] Task<> load() override;
    [[nodiscard]] static Task<> unload(std::shared_ptr<SceneHandle> handle);

    SceneLoadOptions m_options;
    Ref<Scene> m_scene;
};

} // namespace zel
