/*
 * Builds the battle's scene of points, layers, camera and floating digits, and keeps the register
 * of the enemies on it. What the constructor creates hangs under `m_root`, so destroying that one
 * object takes it all down. An enemy is entered in three parallel vectors and in lookups by index
 * id. `addEnemy` and `removeEnemy` have to change these together, because one position stands for
 * the same enemy in all three vectors.
 */
#include "sample/battle/field.h"

#include "zel/battle/core/attributers/attributer_data.h"
#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/presentation/digits/gpu_floating_digits_anim.h"

#include <algorithm>

namespace zel::sample {

namespace {

// Sets the world position, so the quarter turn of the parent layer does not shift it: the corner
// (-540, -960) of `kScreen` ends up at (-540, 0, -960).
Ref<Transform> addPoint(const Ref<Transform>& parent, std::string name, Vector2 onGround) {
    Transform& point = SceneObject::create(std::move(name), parent)->transform();
    point.position({onGround.x, 0.0F, onGround.y});
    return point;
}

Ref<Camera> addOverheadCamera(const Ref<Transform>& parent) {
    const Ref<Camera> camera = SceneObject::create("FieldCamera", parent)->addComponent<Camera>();
    camera->transform().position({0.0F, 500.0F, 0.0F});
    camera->transform().eulerAngles({90.0F, 0.0F, 0.0F});
    camera->orthographic = true;
    // The size is half of the visible height: 1920 / 2 = 960, which covers z from -960 to 960
    // around the origin.
    camera->orthographicSize = Field::kScreen.height / 2.0F;
    return camera;
}

Ref<GpuFloatingDigitsAnim> addFloatingDigits(const Ref<Transform>& parent,
                                             const Ref<Camera>& camera) {
    auto digits = std::make_unique<GpuFloatingDigitsAnim>();
    digits->InstancedMaterial = Material::create(Shader::kDigits);
    digits->DigitAtlas = Texture2D::whiteTexture();
    digits->TargetCamera = camera;
    digits->ScreenToWorldScale = 1.0F;
    digits->SetFontSize(56.0F, GpuFloatingDigitsAnim::FontUnit::Pixels);
    // Taken before the move below, which hands the component to its scene object and leaves
    // `digits` empty.
    const Ref<GpuFloatingDigitsAnim> added = digits.get();
    SceneObject::create("FloatingDigits", parent)->addComponent(std::move(digits));
    return added;
}

} // namespace

Field::Field() {
    const Ref<Transform> points = addLayer("Points");
    m_edgePoints = {addPoint(points, "EdgeMin", kScreen.min()),
                    addPoint(points, "EdgeMax", kScreen.max())};
    m_limitPoints = {addPoint(points, "EnemyLimitMin", kEnemyArea.min()),
                     addPoint(points, "EnemyLimitMax", kEnemyArea.max())};
    // A copy made once. Moving the limit points later does not change these positions.
    m_limitPositions = {m_limitPoints[0]->position(), m_limitPoints[1]->position()};
    m_tilingPoint = addPoint(points, "BulletTiling", {0.0F, kTilingZ});
    m_camera = Camera::main() != nullptr ? Camera::main() : addOverheadCamera(m_root->transform());
    floatingDigits = addFloatingDigits(m_root->transform(), m_camera);
}

Field::~Field() {
    // The root may be gone already, since the battle's destructor destroys it ahead of the field.
    if (m_root) {
        m_root->destroyImmediate();
    }
}

// The member initialisers in the header call this, so `m_root` has to be declared before the
// layers.
Ref<Transform> Field::addLayer(std::string name) const {
    Transform& layer = SceneObject::create(std::move(name), m_root->transform())->transform();
    layer.localEulerAngles({90.0F, 0.0F, 0.0F});
    return layer;
}

void Field::addEnemy(const Life<EnemyNode>& node, const Life<IEnemyNode>& target,
                     const AttributerData& record) {
    const int indexId = record.indexId();
    m_indexIds.push_back(indexId);
    m_nodes.push_back(node);
    m_targets.push_back(target);
    m_targetsById.set(indexId, target);
    if (record.isBoss()) {
        m_bossIds.insert(indexId);
    }
    if (record.isElite()) {
        m_eliteIds.insert(indexId);
    }
}

void Field::removeEnemy(EnemyNode& enemyNode) {
    // By address, since the node's activation may have ended already.
    const auto found = std::find_if(m_nodes.begin(), m_nodes.end(), [&](const auto& node) {
        return node.ref().get() == &enemyNode;
    });
    // An enemy that is removed while it is still being activated has not been registered yet, so
    // finding nothing is a normal case.
    if (found == m_nodes.end()) {
        return;
    }
    const auto position = found - m_nodes.begin();
    // The id comes from the register and not from the node, and is read before the vectors shrink.
    // Erasing in place, rather than swapping with the last entry, keeps the order of arrival.
    const int indexId = m_indexIds[position];
    m_targetsById.erase(indexId);
    m_bossIds.erase(indexId);
    m_eliteIds.erase(indexId);
    m_indexIds.erase(m_indexIds.begin() + position);
    m_targets.erase(m_targets.begin() + position);
    m_nodes.erase(found);
}

} // namespace zel::sample
