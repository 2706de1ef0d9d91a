/*
 * Writes the smallest JSON templates with which enemies, their bars and their effects can be
 * loaded, and stores them as assets in memory. An enemy's template is put together from fragments:
 * a helper first stores the skeleton or the sprite set under a path derived from the template's
 * own, then returns the components that refer to it. The accessories do not depend on an enemy's
 * look and may be added before or after the enemies.
 */
#include "support/unit_templates.h"

#include "zel/base/format.h"
#include "zel/base/numbers.h"
#include "zel/battle/core/constants/battle_paths.h"
#include "zel/battle/units/enemies/bars/elite_info_node.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/presentation/sprites/sprite_animation_set.h"

#include "support/memory_resources.h"

namespace zel::test {

namespace {

using Clips = std::vector<std::pair<std::string, float>>;

// At this rate clips of 1 s and 0.5 s have exactly 8 and 4 frames, so sprite clips last as long as
// the skeletal ones. A duration that is no multiple of 0.125 s would be rounded up.
constexpr float kFramesPerSecond = 8.0F;

Clips clipsOf(const EnemyLook& look) {
    Clips clips{{"wait", 1.0F},      {"walking", 1.0F}, {"skill", 1.0F},
                {"resurrect", 1.0F}, {"attack", 0.5F},  {"attack_ex", 0.5F}};
    // Without this clip the model has no "die" to play, which is how a test gets an enemy with no
    // death animation.
    if (look.hasDeathClip) {
        clips.emplace_back("die", EnemyLook::kDeathSeconds);
    }
    return clips;
}

std::shared_ptr<Sprite> makeSprite() {
    return Sprite::create(Texture2D::whiteTexture());
}

/// Adds the skeleton's file, and gives the components that play it.
std::string addSkeleton(const std::string& path, const Clips& clips) {
    std::string animations;
    for (const auto& [name, seconds] : clips) {
        // This text goes through the formatter, so literal braces are doubled. The last key lies
        // at the clip's duration, {2}, and the comma is left out before the first animation.
        appendFormatted(animations, R"({0}{{"name": "{1}", "duration": {2}, "bones": [
            {{"bone": "leg", "rotation": [{{"time": 0}}, {{"time": {2}, "value": 40}}]}}]}})",
                        animations.empty() ? "" : ",", name, seconds);
    }
    // Joined rather than formatted, so the braces here are single.
    addAsset(path,
             R"({"defaultMix": 0.1, "bones": [{"name": "root"}, {"name": "leg", "parent": "root"},
        {"name": "DM_ACTOR_WEAPON_Muzzle", "parent": "root", "position": [10, 20]}],
        "animations": [)" +
                 animations + "]}");
    // A bare list of components without brackets, because `kEnemy` supplies the brackets around
    // it.
    return R"({"type": "MeshRenderer"}, {"type": "SkeletonAnimation", "skeletonData": ")" + path +
           "\"}";
}

/// The same for sprite frames.
std::string addSpriteSet(const std::string& path, const Clips& clips) {
    const auto set = std::make_shared<SpriteAnimationSet>();
    for (const auto& [name, seconds] : clips) {
        SpriteAnimationClip clip{.name = name, .samples = kFramesPerSecond, .frames = {}};
        // Adds frames until they fill the duration: for 0.5 s the limit is 4, so the loop stops at
        // four frames. A duration of zero would leave the clip without frames.
        while (toFloat(clip.frames.size()) < seconds * kFramesPerSecond) {
            clip.frames.push_back(makeSprite());
        }
        set->clips.push_back(std::make_shared<SpriteAnimationClip>(std::move(clip)));
    }
    addAsset(path, set);
    return R"({"type": "SpriteRenderer"}, {"type": "InstancedSpriteRenderer"},
        {"type": "ActorSpriteAnimationController", "animationSet": ")" +
           path + "\"}";
}

// Filled in by `addEnemyTemplate`: {0} is the priority, {1} the optional links, {2} the model
// component, {3} the shake, {4} and {5} the components of body and remains, {6} the layer, {7} and
// {8} the collider's size. Another key follows {1}, so the links must be empty or end with a
// comma. Literal braces are doubled.
constexpr std::string_view kEnemy = R"({{"components": [
    {{"type": "EnemyNode", "model": "model", "bodyCenter": "center", "skillPoint": "center",
      "buffList": "buffList", "effectBackNode": "back", "effectFrontNode": "front",
      "eliteHealthPointNode": "bar", "enemyModel": ".", "priorityPreset": "{0}", {1}
      "serializedAnimationEvents": [
        {{"animationType": "Attack", "events": [{{"time": 0.25, "eventName": "attacked"}}]}},
        {{"animationType": "Skill", "events": [{{"time": 0.25, "eventName": "attacked"}}]}}]}},
    {{"type": "{2}"}}],
  "children": [
    {{"name": "model", "components": [{3}], "children": [
      {{"name": "body", "components": [{4}]}},
      {{"name": "remains", "active": false, "components": [{5}]}}]}},
    {{"name": "collider", "layer": {6}, "components": [
      {{"type": "CollideController", "colliderType": "Attributer",
        "collideConfigs": [{{"type": "Rectangle", "size": [{7}, {8}], "o_size": [{7}, {8}]}}]}}]}},
    {{"name": "center"}}, {{"name": "buffList"}}, {{"name": "back"}}, {{"name": "front"}},
    {{"name": "bar"}}]}})";

// Stored as it stands, without formatting, so its braces are single. Unlike `kDebugBar` it holds
// no links to its children, so their names and nesting should be kept as they are.
constexpr std::string_view kEliteBar = R"({
  "components": [{"type": "EliteInfoNode"}, {"type": "SortingGroup"}],
  "children": [{"name": "hpNode", "children": [
    {"name": "imageHp1", "components": [{"type": "SpriteRenderer"}]},
    {"name": "imageHpMask", "components": [{"type": "SpriteMask"}], "children": [
      {"name": "imageHp2", "components": [{"type": "SpriteRenderer"}]}]},
    {"name": "lblHp", "components": [{"type": "WorldLabel"}]}]}]})";

// The links are paths from the root: "hp/text" is the child "text" of "hp". Renaming a child means
// changing its links too.
constexpr std::string_view kDebugBar = R"({
  "components": [{"type": "EnemyInfoNode", "hpNode": "hp", "imageHp": "hp", "lblHp": "hp/text",
                  "lblInfo": "info"}],
  "children": [
    {"name": "hp", "components": [{"type": "SpriteRenderer"}, {"type": "SpriteFillAmount"}],
     "children": [{"name": "text", "components": [{"type": "WorldLabel"}]}]},
    {"name": "info", "components": [{"type": "WorldLabel"}]}]})";

} // namespace

void addEnemyTemplate(std::string_view path, const EnemyLook& look) {
    const std::string stem(path);
    // Both helpers store their asset as a side effect, under the template's path plus a suffix, so
    // templates with different paths do not share animation files.
    const std::string body = look.isSprite ? addSpriteSet(stem + ".frames", clipsOf(look))
                                           : addSkeleton(stem + ".skeleton", clipsOf(look));
    // Each link ends with a comma, as `kEnemy` needs. A sprite enemy has no skeleton to link.
    std::string links = look.isSprite ? "" : R"("skeletonAnimation": "model/body",)";
    // Left empty without a death skeleton. The child "remains" then still exists, but has no
    // components.
    std::string remains;
    if (look.hasDeathSkeleton) {
        // The remains have a single clip, named "attack", and its 0.75 s differ from the 0.5 s of
        // "die", so a test can tell which of the two was played.
        remains = addSkeleton(stem + ".remains.skeleton", {{"attack", 0.75F}});
        links += R"("deathSkeletonAnimation": "model/remains",)";
    }
    if (look.shakes) {
        links += R"("shakeControl": "model",)";
    }
    addAsset(path, formatText(kEnemy, look.priority, links,
                              look.isSprite ? "SpriteEnemyModel" : "SkeletalEnemyModel",
                              look.shakes ? R"({"type": "SceneObjectShake"})" : "", body, remains,
                              static_cast<int>(look.layer), look.size.x, look.size.y));
}

void addEnemyAccessories() {
    using namespace BattleConstants;
    // Keeps a template that a test has already stored at the path, and lets this function be
    // called more than once.
    const auto addUnlessPresent = [](std::string_view path, std::string_view content) {
        if (!MemoryResources::current().readFile(path)) {
            addAsset(path, content);
        }
    };
    constexpr std::string_view kEffect = R"({"components": [{"type": "BattleEffect"}]})";
    addUnlessPresent(
        Prefab::AffectBuff,
        R"({"components": [{"type": "AffectBuff"}], "children": [{"name": "model"}]})");
    addUnlessPresent(Prefab::EnemyAppear, kEffect);
    addUnlessPresent(Prefab::Appeared, kEffect);
    addUnlessPresent(Prefab::PursuitNode, "{}");
    addUnlessPresent(Prefab::EliteInfoNode, kEliteBar);
    addUnlessPresent(Prefab::EnemyInfoNode, kDebugBar);
    // The sprite numbers start at 1 and include the last. These are added without the check above.
    for (int number = 1; number <= EliteInfoNode::HpSpriteNum; ++number) {
        addAsset(formatText(Img::EliteHp, number), makeSprite());
    }
}

} // namespace zel::test
