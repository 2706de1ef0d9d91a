#pragma once

#include "zel/base/ray.h"
#include "zel/battle/affects/enemy_and_position.h"
#include "zel/battle/affects/fwd.h"
#include "zel/battle/collision/targeting/enemy_and_angle.h"
#include "zel/battle/collision/targeting/target_selection_config.h"
#include "zel/battle/core/fwd.h"
#include "zel/config/enums/gain_enums.h"
#include "zel/config/enums/unit_enums.h"

#include <memory>
#include <span>
#include <vector>

namespace zel {

class SceneObject;

/// What effects, skills and units share: trigger records, target and position pickers, and the
/// edges of the battle area. Angles are degrees on the ground, from +x towards +z.
class DefenceUtil {
public:
    DefenceUtil() = delete;

    /// Enemies to pass over. Members whose activation has ended exclude nobody.
    using Excluded = std::span<const Life<EnemyNode>>;
    using HitList = std::shared_ptr<std::vector<Life<EnemyNode>>>;

    // Trigger records. An enemy becomes the trigger enemy and the only member of a new hit list; a
    // false one gives neither. A list is shared with the record, not copied.

    [[nodiscard]] static TriggerData getTriggerData(BaseAffect& affect, Vector3 originPosition,
                                                    float originAngle, Vector3 triggerPosition,
                                                    float triggerAngle,
                                                    const Life<EnemyNode>& enemy);
    /// The list must be present. Its last member is the trigger enemy.
    [[nodiscard]] static TriggerData getTriggerData(BaseAffect& affect, Vector3 originPosition,
                                                    float originAngle, Vector3 triggerPosition,
                                                    float triggerAngle, HitList hitEnemyList);
    /// Triggers at the origin. An absent list becomes an empty one.
    [[nodiscard]] static TriggerData getTriggerData(BaseAffect& affect, Vector3 originPosition,
                                                    float originAngle, HitList hitEnemyList);
    /// Triggers at the origin's angle.
    [[nodiscard]] static TriggerData getTriggerData(BaseAffect& affect, Vector3 originPosition,
                                                    float originAngle, Vector3 triggerPosition,
                                                    const Life<EnemyNode>& enemy);
    /// Has no trigger enemy, and the list may be absent.
    [[nodiscard]] static TriggerData getTriggerData(BaseAffect& affect, Vector3 originPosition,
                                                    Vector3 triggerPosition, HitList hitEnemyList);
    [[nodiscard]] static TriggerData getTriggerData(BaseAffect& affect, Vector3 originPosition,
                                                    Vector3 triggerPosition,
                                                    const Life<EnemyNode>& enemy);
    [[nodiscard]] static TriggerData getTriggerData(std::shared_ptr<BaseSkill> skill,
                                                    Vector3 originPosition,
                                                    const Life<EnemyNode>& enemy);
    [[nodiscard]] static TriggerData getTriggerData(Attributer& attributer, Vector3 originPosition,
                                                    Vector3 triggerPosition,
                                                    const Life<EnemyNode>& enemy);
    /// Triggers at the origin.
    [[nodiscard]] static TriggerData getTriggerData(Attributer& attributer, Vector3 originPosition,
                                                    const Life<EnemyNode>& enemy);
    [[nodiscard]] static TriggerData getTriggerData(Attributer& attributer,
                                                    const Life<EnemyNode>& enemy);

    /// The last id that was handed out.
    [[nodiscard]] static int& affectIndexId();
    /// The next id for an effect or a buff. They count from 1, and start again before overflowing.
    [[nodiscard]] static int getAffectIndexId();

    /// Ground effects cannot reach the sky, nor sky effects the ground.
    [[nodiscard]] static bool isZoneImmune(cfg::battle::ZoneType affectZoneType,
                                           cfg::battle::ZoneType targetZoneType);

    [[nodiscard]] static bool isGainCanApply(const GainData& gainData,
                                             cfg::battle::GainSourceType sourceType, int targetId,
                                             std::span<const int> tagOrTypeList = {});
    [[nodiscard]] static bool isGainCanApply(const GainData& gainData,
                                             cfg::battle::GainSourceType sourceType, int targetId,
                                             std::span<const cfg::battle::GroupType> groupTypes);

    /// Sets the speed of the active animators, particles and skeletons on and below the object.
    /// A negative scale means the battle clock's.
    static void setBattleSpeed(SceneObject& object, float timeScale = -1.0F);

    /// Types 1 to 3, or 11 to 13, from weak to strong; each at most every 0.1 s of engine time.
    static void shakeDefenceScene(int type, float delayTime = 0.0F);

    // Entries into `TargetSelectorUtils`.

    [[nodiscard]] static EnemyAndAngle getEnemyAndAngle(int range, Vector3 position,
                                                        SelectorList selectorTypes,
                                                        const IndexIdSet& excludeIds = {});
    [[nodiscard]] static EnemyAndAngle getEnemyAndAngle(int range, Vector3 position,
                                                        SelectorList selectorTypes, int excludeId);
    [[nodiscard]] static EnemyAndAngle
    getEnemyAndAngle(int range, Vector3 position, SelectorList selectorTypes, Excluded excludeList);

    [[nodiscard]] static EnemyAndAngle
    getEnemyAndAngleOnFullScreen(Vector3 position, SelectorList selectorTypes,
                                 const IndexIdSet& excludeIds = {});
    [[nodiscard]] static EnemyAndAngle
    getEnemyAndAngleOnFullScreen(Vector3 position, SelectorList selectorTypes, int excludeId);
    [[nodiscard]] static EnemyAndAngle getEnemyAndAngleOnFullScreen(Vector3 position,
                                                                    SelectorList selectorTypes,
                                                                    Excluded excludeList);

    [[nodiscard]] static EnemyAndAngle getEnemyAndAngleByRay(const Ray& ray, int range,
                                                             Vector3 position,
                                                             SelectorList selectorTypes,
                                                             const IndexIdSet& excludeIds = {});
    [[nodiscard]] static EnemyAndAngle getEnemyAndAngleByRay(const Ray& ray, int range,
                                                             Vector3 position,
                                                             SelectorList selectorTypes,
                                                             int excludeId);
    [[nodiscard]] static EnemyAndAngle getEnemyAndAngleByRay(const Ray& ray, int range,
                                                             Vector3 position,
                                                             SelectorList selectorTypes,
                                                             Excluded excludeList);

    [[nodiscard]] static EnemyAndAngle getNeerestEnemyPosition(Vector3 position,
                                                               const IndexIdSet& excludeIds);
    [[nodiscard]] static Life<EnemyNode> getPosNeerEnemy(Vector3 position, Excluded excludeList);

    // Pickers over the defence layer's own lists. They take living enemies only, measure in space
    // to the body, and read a range of 0 or less as no limit.

    /// Leaves out enemies that have only just come in at the top, as does the next.
    [[nodiscard]] static EnemyAndPosition getRandomEnemyPosition(Vector3 position, int range,
                                                                 Excluded excludeList = {});
    /// Any enemy that is partly on screen.
    [[nodiscard]] static EnemyAndPosition getRandomEnemyPosition(Excluded excludeList = {});
    [[nodiscard]] static EnemyAndPosition getNeerestEnemyPosition(Vector3 position, int range,
                                                                  Excluded excludeList);
    [[nodiscard]] static EnemyAndPosition getBossPosition(Vector3 position, int range,
                                                          Excluded excludeList = {});
    [[nodiscard]] static EnemyAndPosition getElitePosition(Vector3 position, int range,
                                                           Excluded excludeList = {});
    [[nodiscard]] static EnemyAndPosition getLowestHealthEnemyPosition(Vector3 position, int range,
                                                                       Excluded excludeList = {});

    /// The `count` enemies that stand nearest, the nearest first.
    [[nodiscard]] static std::vector<Life<EnemyNode>> getPosNeerEnemy(Vector3 position, int count,
                                                                      Excluded excludeList);

    /// A random enemy within `range` in z, by the first selector that finds any. Only `Random`,
    /// `Elite` and `BossTarget` serve.
    [[nodiscard]] static Life<EnemyNode>
    getEnemyInRangeOfWall(Vector3 attributerPosition, float range, SelectorList selectorTypes);

    // A point of the limit rectangle, short of its top. Where no point can qualify, drawing gives
    // up in the end and the last one serves.
    [[nodiscard]] static EnemyAndPosition getRandomPosition(Vector3 position, int range);
    [[nodiscard]] static EnemyAndPosition getRandomPosition();

    /// Where a ray from inside meets the edge of the battle area; zero when it meets none.
    [[nodiscard]] static Vector3 getReflexPosition(Vector3 startPosition, float angle);
    /// The heading after a bounce at a point exactly on the edge, not wrapped; 0 anywhere else.
    [[nodiscard]] static float getReflexAngle(Vector3 nextPosition, float angle);
    [[nodiscard]] static bool isOutOfBattleArea(Vector3 position);

    [[nodiscard]] static Vector3 getCirclePoint(Vector3 center, float angle, float radius);
};

} // namespace zel
