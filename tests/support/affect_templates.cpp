#include "support/affect_templates.h"

#include "zel/base/format.h"
#include "zel/battle/core/constants/battle_paths.h"

#include "support/memory_resources.h"

namespace zel::test {
namespace {

std::string shapeJson(const AffectCollider& collider) {
    return formatText(R"({{"type": "{0}", "radius": {1}, "o_radius": {1},
        "size": [{2}, {3}], "o_size": [{2}, {3}], "length": {4}, "o_length": {4},
        "sectorAngle": {5}, "o_sectorAngle": {5}, "offset": [{6}, {7}]}})",
                      collider.shape, collider.radius, collider.size.x, collider.size.y,
                      collider.length, collider.sectorAngle, collider.offset.x, collider.offset.y);
}

void addIfMissing(std::string_view path, std::string_view content) {
    if (!MemoryResources::current().readFile(path)) {
        addAsset(path, content);
    }
}

constexpr std::string_view kEffectJson =
    R"({"components": [{"type": "BattleEffect"}, {"type": "SpriteRenderer"}]})";

} // namespace

void addAffectTemplate(std::string_view path, std::string_view className,
                       const AffectCollider& collider) {
    const std::string component =
        className.empty() ? std::string() : formatText(R"({{"type": "{0}"}})", className);
    addAsset(path, formatText(R"({{"components": [{0}], "children": [
        {{"name": "model", "children": [
            {{"name": "collider", "layer": {1},
              "components": [{{"type": "CollideController", "collideConfigs": [{2}]}}]}},
            {{"name": "effNode", "components": [{{"type": "SpriteRenderer"}}],
              "children": [{{"name": "shadowTrans"}}]}}]}},
        {{"name": "startEffect"}}, {{"name": "endEffect"}}]}})",
                              component, static_cast<int>(collider.layer), shapeJson(collider)));
    addIfMissing(BattleConstants::Prefab::BaseHit, kEffectJson);
    addIfMissing(BattleConstants::Prefab::AffectBuff,
                 R"({"components": [{"type": "AffectBuff"}], "children": [{"name": "model"}]})");
}

void addEffectTemplate(std::string_view path) {
    addAsset(path, kEffectJson);
}

} // namespace zel::test
