#include "zel/presentation/visuals/common_effect.h"

#include "zel/platform/animation/animator.h"
#include "zel/platform/graphics/particles/particle_system.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/services/resources/ui_util.h"
#include "zel/services/routines/scheduler_mgr.h"

namespace zel {

void CommonEffect::savedFields(SavedFields& fields) {
    fields("prefabPath", prefabPath);
}

void CommonEffect::playEffect(std::string_view path, float endTime) {
    prefabPath = path;
    cancelScheduledReturn();
    if (endTime > 0.0F) {
        m_scheduler = SchedulerMgr::Instance();
        m_scheduledReturn = m_scheduler->scheduleOnce({this, &CommonEffect::recovery}, endTime);
    }
}

void CommonEffect::onAnimEvent(std::string_view param) {
    const Ref<CommonEffect> self = this;
    const bool isEnd = param == "effectEnd";
    animEventBack(param);
    if (isEnd && self) {
        recovery();
    }
}

void CommonEffect::recovery() {
    cancelScheduledReturn();
    UiUtil::enterPool(prefabPath, sceneObject(), true);
}

void CommonEffect::setPlaySpeed(float speed) {
    for (const Ref<ParticleSystem>& particles : m_allParticleSystems) {
        if (particles) {
            particles->main.simulationSpeed = speed;
        }
    }
    for (const Ref<Animator>& animator : m_allAnimators) {
        if (animator) {
            animator->speed = speed;
        }
    }
}

void CommonEffect::callAnimationEvent(std::string_view method, std::string_view parameter) {
    if (method == "onAnimEvent") {
        onAnimEvent(parameter);
    }
}

void CommonEffect::awake() {
    m_allParticleSystems = sceneObject().getComponentsInChildren<ParticleSystem>();
    m_allAnimators = sceneObject().getComponentsInChildren<Animator>();
}

void CommonEffect::onDestroy() {
    cancelScheduledReturn();
}

void CommonEffect::cancelScheduledReturn() {
    // Names are unique only within one manager, so ask the one that gave this name.
    if (m_scheduledReturn && m_scheduler) {
        m_scheduler->unschedule(*m_scheduledReturn);
    }
    m_scheduledReturn.reset();
}

} // namespace zel
