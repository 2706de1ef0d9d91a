/*
 * Compares two ways to give out and get rid of a short-lived prefab object: through the pool, and
 * by a fresh load followed by a destroy. Each benchmark passes its pair of lambdas to one shared
 * routine, which sets up the engine, the prefab and a parent layer, runs some untimed frames and
 * then times the rest.
 */
#include "zel/platform/assets/type_registry.h"
#include "zel/services/resources/ui_util.h"

#include "support/allocations.h"
#include "support/memory_resources.h"
#include "support/test_engine.h"

namespace zel::bench {

struct PooledShot : Component {
    void savedFields(SavedFields& fields) {
        fields("speed", speed);
        fields("body", body);
    }

    float speed = 0.0F;
    Ref<Transform> body;
};

namespace {

constexpr std::string_view kShotPath = "Assets/HotModules/Games/Defence/Effects/Shot.prefab";

/// One iteration is one frame in which this many objects come and go.
constexpr int kShotsPerFrame = 64;

/// Times frames in which `make` gives each object and `end` gets rid of it.
template <class Make, class End>
void measureShots(benchmark::State& state, Make make, End end) {
    test::TestEngine engine;
    TypeRegistry::current().addComponent<PooledShot>();
    test::addAsset(kShotPath,
                   R"({"components": [{"type": "PooledShot", "speed": 9, "body": "Body"}],
        "children": [{"name": "Body", "children": [{"name": "Glow"}]}]})");
    const Ref<Transform> layer = SceneObject::create("Layer")->transform();

    std::array<Ref<SceneObject>, kShotsPerFrame> shots;
    // All 64 objects are made before the first is ended, so no object can serve twice within a
    // frame.
    const auto frame = [&] {
        for (Ref<SceneObject>& shot : shots) {
            shot = make(layer);
        }
        for (const Ref<SceneObject>& shot : shots) {
            end(shot);
        }
        engine.step();
    };
    // These 8 frames see 512 objects come and go, which keeps first-time costs out of the
    // measurement.
    for (int warming = 0; warming < 8; ++warming) {
        frame();
    }
    measure(state, frame);
    // Counts objects, not frames: 10 iterations are reported as 640 items.
    state.SetItemsProcessed(state.iterations() * kShotsPerFrame);
}

void takeAndReturn(benchmark::State& state) {
    measureShots(
        state, [](Ref<Transform> layer) { return UiUtil::outPool(kShotPath, layer); },
        [](Ref<SceneObject> shot) { UiUtil::enterPool(kShotPath, shot, true); });
}

void instantiateAndDestroy(benchmark::State& state) {
    measureShots(
        state, [](Ref<Transform> layer) { return UiUtil::loadPrefab(kShotPath, layer); },
        [](Ref<SceneObject> shot) { shot->destroy(); });
}

BENCHMARK(takeAndReturn)->Name("Pool/TakeAndReturn");
BENCHMARK(instantiateAndDestroy)->Name("Pool/InstantiateAndDestroy");

} // namespace
} // namespace zel::bench
