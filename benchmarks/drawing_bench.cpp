/*
 * Times whole engine frames over a crowd of quads, either with no graphics backend or with one
 * that records the draws. A camera and the crowd are set up first, a few frames run untimed, and
 * the draw count is read after the measurement.
 */
#include "zel/base/numbers.h"
#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/meshes/mesh.h"
#include "zel/platform/graphics/renderers/mesh_filter.h"
#include "zel/platform/graphics/renderers/mesh_renderer.h"
#include "zel/platform/scene/scene_object.h"

#include "support/allocations.h"
#include "support/recording_backend.h"
#include "support/test_engine.h"

namespace zel::bench {
namespace {

/// Quads of one mesh and material at mixed depths, each with values of its own.
void addCrowd(int count) {
    const auto mesh = Mesh::createUnitQuad();
    const auto material = Material::create(Shader::kActor);
    PropertyBlock block;
    for (int index = 0; index < count; ++index) {
        const Ref<SceneObject> object = SceneObject::create();
        // The factor 37 shares no divisor with 101, so the depths jump about (0, 37, 74, 10) and
        // repeat only after 101 quads, instead of arriving already sorted.
        object->transform().localPosition({toFloat(index), 0.0F, toFloat(index * 37 % 101)});
        object->addComponent<MeshFilter>()->sharedMesh = mesh;
        for (const PropertyId id : material->shader().instanced) {
            block.setFloat(id, toFloat(index));
        }
        const Ref<MeshRenderer> renderer = object->addComponent<MeshRenderer>();
        renderer->sharedMaterial(material);
        renderer->setPropertyBlock(block);
    }
}

void drawCrowd(benchmark::State& state, bool hasBackend) {
    test::TestEngine engine;
    const auto backend = hasBackend ? test::RecordingBackend::attach() : nullptr;
    SceneObject::create()->addComponent<Camera>();
    addCrowd(static_cast<int>(state.range()));
    // Keeps the work of the first frames after the set-up out of the measurement.
    engine.stepFrames(3);
    measure(state, [&] { engine.step(); });
    // Without a backend the pointer is null and the counter reads 0.
    state.counters["draws"] = backend ? backend->drawCount() : 0;
}

BENCHMARK_CAPTURE(drawCrowd, headless, false)->Name("Drawing/Headless")->Arg(0)->Arg(3000);
BENCHMARK_CAPTURE(drawCrowd, listed, true)->Name("Drawing/Listed")->Arg(300)->Arg(3000);

} // namespace
} // namespace zel::bench
