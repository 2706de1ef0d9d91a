/*
 * Writes the table rows for a skill and the one effect it sets off. The class name in `kind` picks
 * the effect's table, and `effectId` gives the number that joins the two rows. The rows refer to
 * event 900 and, for halos, to a buff, both of which `addCommonSkillRows` adds.
 */
#include "support/skill_rows.h"

#include "zel/base/format.h"
#include "zel/base/text.h"
#include "zel/battle/core/damage/affect_type.h"

namespace zel::test {
namespace {

// Prefixes cover whole families, so `AffectBulletTrack` counts as a bullet; a trap must match
// exactly.
AffectType tableOf(std::string_view kind) {
    if (kind.starts_with("AffectBullet") || kind.starts_with("AffectLaser") ||
        kind.starts_with("AffectThrow")) {
        return AffectType::Bullet;
    }
    return kind == "AffectTrap" ? AffectType::Call : AffectType::Affect;
}

void addEffectRow(TestTables& tables, const SkillRows& rows) {
    // `effectEvents` follows 900 directly, so it is either empty or starts with a comma: ", 901"
    // gives [900, 901].
    const std::string common =
        formatText("id: {0}, skillEvent: [900{1}]", rows.effectId(), rows.effectEvents);
    // A halo that names no buff of its own gets the common one.
    const bool needsAura =
        rows.kind == "AffectHalo" && !contains(rows.effectAttributes, "AuraBuff");
    const std::string damaging =
        formatText("{0}, damageSource: {{type: Self, attr: Attack}}, attr: {{{1}{2}}}", common,
                   rows.effectAttributes, needsAura ? ", AuraBuff: 3000900" : "");
    // A call row takes only the common part; effect attributes and selectors are not used for it.
    switch (tableOf(rows.kind)) {
    case AffectType::Call:
        tables.call(common + ", callTargetType: Trap");
        break;
    case AffectType::Bullet:
        tables.bullet(formatText("{0}, target: [{1}]", damaging, rows.selectors));
        break;
    default:
        tables.affect(formatText("{0}, selector: [{1}]", damaging, rows.selectors));
    }
}

} // namespace

int SkillRows::effectId() const {
    // Table number 2 and id 7 would give 2000007. Ids must stay below 1,000,000, or they run into
    // the next table's range.
    return static_cast<int>(tableOf(kind)) * 1'000'000 + id;
}

bool SkillRows::isProjectile() const {
    return tableOf(kind) == AffectType::Bullet;
}

void addCommonSkillRows(TestTables& tables) {
    tables.event("id: 900, skillEventType: AffectStart")
        .buff("id: 3000900, type: Debuff, durationType: Infinite, buffOverrideType: Independent");
}

void addSkillRows(TestTables& tables, const SkillRows& rows) {
    addEffectRow(tables, rows);
    tables.skill(formatText(
        "id: {0}, skillZoneType: {1}, repeatGap: 250, affectGroup: {2}, attr: {{{3}}}, {4}",
        rows.id, rows.zone, rows.effectId(), rows.attributes, rows.fields));
}

// Bars get the radius as well, though their shape is a rectangle.
AffectCollider colliderOf(std::string_view kind, CollideLayer layer) {
    const bool isBar = kind.starts_with("AffectLaser") || kind.starts_with("AffectElectric") ||
                       kind == "AffectRectangle";
    return {.shape = isBar ? CollideType::Rectangle : CollideType::Circle,
            .radius = 20.0F,
            .layer = layer};
}

} // namespace zel::test
