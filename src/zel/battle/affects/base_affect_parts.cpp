/*
 * Gives access to the children and collider of an affect's template, and sizes, claims and listens
 * to that collider. Lookups are made on first use and cached. prepareCollider ends old collisions,
 * claims the collider and sizes it if the config asks for that; handlers added by the listen
 * methods are remembered until dropHandlers removes them. Most shape access goes through
 * collideConfig, which works on the first shape and needs a collider that has one.
 */
#include "zel/base/format.h"
#include "zel/battle/affects/base_affect.h"
#include "zel/battle/affects/effects/battle_effect.h"
#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/platform/animation/animator.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/services/log/log_util.h"

/// The parts of an affect's template: its children and its collider.

namespace zel {
namespace {

/// A template without a measure gives nothing to scale from.
float scaleFactor(float wanted, float authored) {
    // A wanted 3 over an authored 1.5 gives 2; an authored 0 gives 1, which leaves the effect at
    // its normal scale and avoids a division by zero.
    return authored != 0.0F ? wanted / authored : 1.0F;
}

} // namespace

Ref<Transform> BaseAffect::findChild(Ref<Transform>& cache, std::string_view path) const {
    // Only a found child is remembered, so a missing one is searched for again at each call.
    if (!cache) {
        cache = transform().find(path);
    }
    return cache;
}

Ref<Transform> BaseAffect::model() {
    return findChild(m_model, "model");
}

Ref<Transform> BaseAffect::mainEffNode() {
    return findChild(m_mainEffNode, "model/effNode");
}

Ref<Transform> BaseAffect::startEffect() {
    return findChild(m_startEffect, "startEffect");
}

Ref<Transform> BaseAffect::endEffect() {
    return findChild(m_endEffect, "endEffect");
}

Ref<Animator> BaseAffect::animator() {
    // Calling model() also fills m_model, which the next line relies on.
    if (!m_animator && model()) {
        m_animator = m_model->sceneObject().getComponent<Animator>();
    }
    return m_animator;
}

FadeInOutGroup& BaseAffect::fadeInOutGroup() {
    if (!m_fadeInOutGroup) {
        m_fadeInOutGroup = BattleEffect::getFadeInOutGroup(sceneObject());
    }
    return *m_fadeInOutGroup;
}

Vector3 BaseAffect::position() const {
    return transform().position();
}

float BaseAffect::heading() const {
    return transform().localEulerAngles().z;
}

void BaseAffect::heading(float degrees) {
    // Most frames of a flight keep the heading, and a new rotation reaches every child.
    const Vector3 angles{0.0F, 0.0F, degrees};
    // All three angles are compared, so a tilt about x or y is reset as well, even when the
    // heading itself is unchanged.
    if (transform().localEulerAngles() != angles) {
        transform().localEulerAngles(angles);
    }
}

void BaseAffect::scaleEffectToRadius(float radius) {
    // findCollider comes first because defaultRadius reads the shape without a null check.
    // mainEffNode() fills the member used below.
    if (mainEffNode() && findCollider()) {
        m_mainEffNode->localScale(Vector3(scaleFactor(radius, defaultRadius())));
    }
}

void BaseAffect::scaleEffectToSize(Vector2 size) {
    if (mainEffNode() && findCollider()) {
        const Vector2 authored = defaultSize();
        m_mainEffNode->localScale(
            {scaleFactor(size.x, authored.x), scaleFactor(size.y, authored.y), 1.0F});
    }
}

// The quiet lookup: it logs nothing and claims nothing. A collider without shapes stays cached but
// is returned as null, so a caller with a result can take the first shape.
Ref<CollideController> BaseAffect::findCollider() {
    if (!m_affectCollider) {
        if (const Ref<Transform> child = transform().find("model/collider")) {
            m_affectCollider = child->sceneObject().getComponent<CollideController>();
        }
    }
    return m_affectCollider && !m_affectCollider->collideConfigs.empty() ? m_affectCollider
                                                                         : nullptr;
}

// The lookup for code that needs a collider: it logs an error when there is none. On the first
// lookup it also makes this affect the collider's owner, unless it has one.
Ref<CollideController> BaseAffect::affectCollider() {
    // This has to be read before findCollider, which fills the cache.
    const bool wasCached = static_cast<bool>(m_affectCollider);
    const Ref<CollideController> collider = findCollider();
    if (!collider) {
        LogUtil::LogError("AffectCollider is null, affectId: {0}, skillId: {1}", m_affectId,
                          m_skillId);
    } else if (!wasCached && !collider->affect()) {
        collider->affect(this);
    }
    return collider;
}

void BaseAffect::affectCollider(const Ref<CollideController>& collider) {
    // A collider set here counts as cached, so affectCollider() will not claim it; prepareCollider
    // does if it has no owner.
    m_affectCollider = collider;
}

CollideConfig& BaseAffect::collideConfig() {
    const Ref<CollideController> collider = affectCollider();
    // The check for exactly one shape runs once per flag reset, since this method is called often.
    if (m_affectCollider && !std::exchange(m_isShapeChecked, true) &&
        m_affectCollider->collideConfigs.size() != 1) {
        LogUtil::Assert(false, formatText("AffectCollider配置错误：{0}-{1}", m_skillId, m_affectId),
                        true);
    }
    return collider->collideConfigs.front();
}

void BaseAffect::collideConfig(const CollideConfig& shape) {
    // The whole shape is overwritten, including the o_ measures that the default getters return.
    collideConfig() = shape;
}

float BaseAffect::defaultRadius() {
    return collideConfig().o_radius;
}

Vector2 BaseAffect::defaultSize() {
    return collideConfig().o_size;
}

float BaseAffect::defaultLength() {
    return collideConfig().o_length;
}

Vector3 BaseAffect::getAffectCenter() {
    const Vector2 offset = collideConfig().offset;
    return position() + Vector3(offset.x, 0.0F, offset.y);
}

void BaseAffect::prepareCollider() {
    // A kind that neither sizes nor polls its collider can do without one.
    const Ref<CollideController> collider =
        affectConfig->autoSetCollider ? affectCollider() : findCollider();
    if (!collider) {
        return;
    }
    // Old collisions are ended before the owner and size change.
    collider->EndCollisions();
    if (!collider->affect()) {
        collider->affect(this);
    }
    if (affectConfig->autoSetCollider) {
        sizeCollider();
        collider->updateCollideMesh();
    }
}

// Writes the working measures and leaves the o_ ones alone, so effects can still be scaled from
// the defaults. The mesh does not follow by itself; prepareCollider updates it afterwards.
void BaseAffect::sizeCollider() {
    CollideConfig& shape = collideConfig();
    switch (shape.type) {
    case CollideType::Circle:
    case CollideType::Sector:
    case CollideType::Ring:
        shape.radius = affectConfig->radius;
        break;
    case CollideType::Rectangle:
    case CollideType::RectRay:
        shape.size = affectConfig->size;
        break;
    case CollideType::Line:
        shape.length = affectConfig->length;
        break;
    case CollideType::Point:
        break;
    }
}

void BaseAffect::listenForEnter(Action<Attributer&> handler) {
    if (const Ref<CollideController> collider = affectCollider()) {
        // The collider gets a copy and the original is then moved into the list, so this order
        // matters: after the move the handler could no longer be added.
        collider->OnCollideEnter.add(handler);
        m_enterHandlers.push_back(std::move(handler));
    }
}

void BaseAffect::listenForExit(Action<Attributer*> handler) {
    if (const Ref<CollideController> collider = affectCollider()) {
        collider->OnCollideExit.add(handler);
        m_exitHandlers.push_back(std::move(handler));
    }
}

// Handlers are removed from the collider cached now, so call this before another one is set. The
// lists are cleared even without a collider, which makes a second call harmless.
void BaseAffect::dropHandlers() {
    if (m_affectCollider) {
        for (const Action<Attributer&>& handler : m_enterHandlers) {
            m_affectCollider->OnCollideEnter.remove(handler);
        }
        for (const Action<Attributer*>& handler : m_exitHandlers) {
            m_affectCollider->OnCollideExit.remove(handler);
        }
    }
    m_enterHandlers.clear();
    m_exitHandlers.clear();
}

} // namespace zel
