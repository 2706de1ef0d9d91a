/*
 * Turns a held touch into a steering point for skills. start() subscribes OnTouch to the listener
 * on the component's own scene object; OnTouch times the press and, once it has lasted long
 * enough, sets the pursuit flag and hands the point from groundUnder to the defence UI layer. Both
 * switches live outside the component, so its instances share them, while the press timing belongs
 * to each instance.
 */
#include "zel/battle/collision/targeting/pursuit_enemy_node.h"

#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_ui_layer.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/scene/scene.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/presentation/cameras/adaptive_orthographic_camera.h"
#include "zel/presentation/listeners/touch_event_listener.h"
#include "zel/services/device/screen_mgr.h"

namespace zel {
namespace {

struct PursuitSwitches {
    bool isOpen = true;
    bool isOn = false;
};

EngineLocal<PursuitSwitches> switches;

Ref<AdaptiveOrthographicCamera> findActiveCamera() {
    for (const Ref<Scene>& scene : Scene::all()) {
        for (const Ref<SceneObject>& root : scene->roots()) {
            const auto camera = root->getComponentInChildren<AdaptiveOrthographicCamera>();
            if (camera && root->activeSelf()) {
                return camera;
            }
        }
    }
    return nullptr;
}

} // namespace

bool& PursuitEnemyNode::isPursuit() {
    return switches->isOn;
}

bool& PursuitEnemyNode::openPursuit() {
    return switches->isOpen;
}

void PursuitEnemyNode::savedFields(SavedFields& fields) {
    fields("longPressDuration", longPressDuration);
}

void PursuitEnemyNode::start() {
    m_touchEventListener = TouchEventListener::AddOn(sceneObject());
    m_touchEventListener->onTouch = {this, &PursuitEnemyNode::OnTouch};
}

void PursuitEnemyNode::OnTouch(Ref<SceneObject> /*object*/, std::string_view tag,
                               const PointerEventData& data) {
    if (!openPursuit()) {
        return;
    }
    // A second "onDown" during a press is ignored, so it does not restart the clock.
    if (tag == "onDown" && !m_isPressing) {
        m_isPressing = true;
        m_longPressTime = Time::time();
    } else if (tag == "onUp") {
        m_isPressing = false;
        isPursuit() = false;
    }
    // Checked on events of whatever tag: with 0.5 s, a press begun at 10.0 first counts at an
    // event at 10.5 or later.
    if (m_isPressing && Time::time() - m_longPressTime >= longPressDuration) {
        isPursuit() = true;
        BattleAOT::DefenceUILayer().setCurPushPosition(groundUnder(data.position));
    }
}

Vector3 PursuitEnemyNode::groundUnder(Vector2 screenPosition) {
    // The camera is kept between touches and looked up again once it is gone or inactive.
    if (!m_camera || !m_camera->sceneObject().activeInHierarchy()) {
        m_camera = findActiveCamera();
    }
    const Vector2 canvas = ScreenMgr::canvasSize().size();
    // Rescales to canvas units and moves the origin to the centre: on a 1000×2000 screen with a
    // 500×1000 canvas, (750, 500) becomes (375, 250) and then (125, −250).
    const Vector2 point = screenPosition / ScreenMgr::screenSize().size() * canvas - canvas * 0.5F;
    return {point.x, 0.0F, point.y + m_camera->getAdaptiveFixPos()};
}

} // namespace zel
