/*
 * Runs the drawing phase: it orders the enabled cameras, makes a pass for each and ends with the
 * overlay. For each pass, `gather` sorts the visible drawables and lets them fill the list,
 * instanced draws go on top, and the back end gets the result. The order and the list are shared
 * by all passes and refilled each time. Without a back end only the cameras' event is raised.
 */
#include "zel/platform/graphics/drawing/render_pipeline.h"

#include "zel/platform/engine/engine.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/graphics/drawing/drawable.h"
#include "zel/platform/graphics/drawing/graphics_backend.h"
#include "zel/platform/scene/transform.h"

#include <algorithm>

namespace zel {
namespace {

EngineLocal<RenderPipeline> pipeline;

/// A texture is drawn before the cameras that may show it.
bool rendersBefore(const Ref<Camera>& a, const Ref<Camera>& b) {
    // False sorts before true, so cameras with a target texture come first, whatever their depth.
    return std::pair(!a->targetTexture, a->depth) < std::pair(!b->targetTexture, b->depth);
}

} // namespace

RenderPipeline::RenderPipeline() {
    Engine::current().on(FramePhase::Drawing).add({this, &RenderPipeline::renderFrame});
}

RenderPipeline& RenderPipeline::current() {
    return *pipeline;
}

InstancedDraw& RenderPipeline::addInstancedDraw() {
    if (m_instancedCount == m_instancedDraws.size()) {
        m_instancedDraws.emplace_back();
    }
    // The reference holds only until the next call, which may grow the vector and move the
    // records.
    return m_instancedDraws[m_instancedCount++];
}

const SortingGroup* RenderPipeline::groupOf(const Transform& object) const {
    const SortingGroup* outermost = nullptr;
    if (!sortingGroups.empty()) {
        for (const Transform* holder = &object; holder != nullptr;
             holder = holder->parent().get()) {
            // The walk goes on to the root, and each group found replaces the one below it, so the
            // last one found is the outermost.
            outermost = sortingGroups.valueOr(holder, outermost);
        }
    }
    return outermost;
}

void RenderPipeline::renderFrame() {
    m_frameCameras.clear();
    for (Camera* const camera : cameras) {
        // The pass loop uses this copy, so handlers may enable or disable cameras meanwhile.
        // `upper_bound` keeps cameras that compare equal in the order of the set.
        m_frameCameras.insert(std::ranges::upper_bound(m_frameCameras, Ref(camera), rendersBefore),
                              camera);
    }
    // Held for the frame, because a handler of the cameras' event may detach it.
    const std::shared_ptr<GraphicsBackend> target = backend;
    if (target) {
        runGuarded([&] { target->beginFrame(); });
    }
    // Draws queued before this phase are for all cameras; those that a handler adds come after
    // them and go when its camera is done. With 3 queued and 2 added for the first camera, that
    // one considers 5 and the next starts from 3 again.
    const std::size_t sharedDraws = m_instancedCount;
    for (const Ref<Camera>& camera : m_frameCameras) {
        runGuarded([&] { renderCamera(camera, target.get()); });
        dropInstancedDraws(sharedDraws);
    }
    dropInstancedDraws(0);
    if (target) {
        runGuarded([&] { renderOverlay(*target); });
        target->endFrame();
    }
}

void RenderPipeline::renderCamera(const Ref<Camera>& camera, GraphicsBackend* target) {
    // Asked again before each handler and before the pass, because a handler may disable or
    // destroy the camera.
    const auto isOn = [&] { return camera && camera->isActiveAndEnabled(); };
    beginCameraRendering.dispatch([&](const Action<Camera&>& handler) {
        if (isOn()) {
            runGuarded([&] { handler(*camera); });
        }
    });
    if (target == nullptr || !isOn()) {
        return;
    }
    // The view is read after the handlers have run, so their changes to the camera count in this
    // pass.
    gather(camera->view(), camera.get());
    for (const InstancedDraw& draw : std::span(m_instancedDraws).first(m_instancedCount)) {
        if (camera->seesLayer(draw.layer)) {
            // The list points into the record's block, so no record may be added until `drawPass`
            // has returned.
            m_list.addInstanced({.mesh = draw.mesh.get(),
                                 .material = draw.material.get(),
                                 .properties = &draw.block},
                                draw.matrices);
        }
    }
    target->drawPass(m_list);
}

void RenderPipeline::renderOverlay(GraphicsBackend& target) {
    gather(View::ofScreen(Host::current().screenWidth, Host::current().screenHeight), nullptr);
    if (!m_list.calls().empty()) {
        target.drawPass(m_list);
    }
}

void RenderPipeline::gather(const View& view, const Camera* camera) {
    m_order.begin(view);
    for (Drawable* const drawable : drawables) {
        if (drawable->isSeenBy(camera)) {
            m_order.add(*drawable, groupOf(drawable->transform()));
        }
    }
    m_list.begin(view);
    m_order.drawInto(m_list);
}

void RenderPipeline::dropInstancedDraws(std::size_t keptCount) {
    for (; m_instancedCount > keptCount; --m_instancedCount) {
        InstancedDraw& draw = m_instancedDraws[m_instancedCount - 1];
        // Lets go of the shared resources but leaves the matrices, whose memory the next use of
        // the record takes over.
        draw.mesh.reset();
        draw.material.reset();
        draw.block.clear();
    }
}

} // namespace zel
