/*
 * Builds a live scene from a stored object plan each time `load` is called. The plan is shared and
 * read-only, so one asset can be loaded again and again. Objects are built first, then adopted by
 * the scene, and activated together last.
 */
#include "zel/platform/templates/scene_asset.h"

#include "zel/platform/scene/scene.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/object_plan.h"

namespace zel {
namespace {

void unloadScenes() {
    for (const Ref<Scene>& scene : Scene::all()) {
        if (scene) {
            scene->unload();
        }
    }
}

void populate(Scene& scene, const ObjectPlan& plan) {
    const std::vector<Ref<SceneObject>> roots = plan.build();
    std::vector<Ref<SceneObject>> activeRoots;
    auto root = roots.begin();
    // Pairs the n-th parentless entry of the plan with the n-th root, so `build` has to return its
    // roots in plan order.
    for (const ObjectPlan::Object& planned : plan.objects) {
        if (!planned.parent) {
            scene.adopt(**root);
            if (planned.isActive) {
                activeRoots.push_back(*root);
            }
            ++root;
        }
    }
    SceneObject::activateTogether(activeRoots);
}

} // namespace

SceneAsset::SceneAsset(ObjectPlan plan) : m_plan(std::make_shared<ObjectPlan>(std::move(plan))) {}

SceneAsset::~SceneAsset() = default;

Ref<Scene> SceneAsset::load(LoadSceneMode mode) const {
    // The last holder of this asset may be in a scene that is about to go.
    const std::shared_ptr<const ObjectPlan> plan = m_plan;
    // Read before the unloading, which may destroy this asset and its name with it.
    const std::string sceneName = name();

    if (mode == LoadSceneMode::Single) {
        unloadScenes();
    }
    const Ref<Scene> scene = Scene::create(sceneName);
    if (mode == LoadSceneMode::Single) {
        scene->makeActive();
    }
    populate(*scene, *plan);
    return scene;
}

} // namespace zel
