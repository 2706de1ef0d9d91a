/*
 * Lets a test describe an effect as a table row, give it to a weapon or an enemy and run it in a
 * battle. `arm` or `armEnemy` comes first: it writes the rows, creates the unit, keeps it as
 * `owner` and returns the effect's record. `cast` or `place` then activates an affect for that
 * owner, and `wait` moves the engine on. Triggers of the skill logic collect in `reports` along
 * the way.
 */
#pragma once

#include "zel/base/format.h"
#include "zel/battle/affects/base_affect.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/effects/affect_base_data.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/services/resources/ui_util.h"

#include "support/affect_templates.h"
#include "support/test_battle.h"

#include <gtest/gtest.h>

namespace zel::test {

/// A battle in which effects are cast by hand, and whose skill logic notes what they report.
/// Weapons have an `Attack` of 100, and the basic monster 1000 health.
class AffectFixture : public testing::Test {
protected:
    using Moment = cfg::battle::SkillEventType;
    using Moments = std::vector<Moment>;

    // One trigger of the skill logic, with its events reduced to their ids and the battle time at
    // which it came.
    struct Report {
        Moment type;
        std::vector<int> eventIds;
        TriggerData data;
        float time;
    };

    /// The row of an effect. Its own fields are in the terse form of `TestTables`.
    struct Effect {
        AffectType kind;
        std::string fields;
        Moments moments{};                 ///< Each gets an event of its own.
        std::vector<std::string> events{}; ///< Further events, by their fields.
        // Goes into the row of the skill, not into that of the effect.
        std::string zone = "All";
    };

    AffectFixture() {
        battle.addBasicRows();
        // Listens before anything is armed, so triggers raised while arming are noted too.
        battle.skillLogic.onTrigger.add([this](const sample::Trigger& trigger) { note(trigger); });
    }

    // An error recorded by the engine fails the test even when its own expectations hold.
    void TearDown() override { EXPECT_EQ(battle.engine.errors(), std::vector<std::string>{}); }

    /// The effect's record on a new weapon, which becomes `owner`.
    template <class Record>
    Ref<Record> arm(const Effect& effect, sample::DefenderSetup setup = {}) {
        // Replaces the id and the skills of the given setup; its other fields stay as the caller
        // set them.
        setup.id = ++m_lastId;
        setup.skillIds = {addSkill(effect)};
        const Ref<sample::WeaponRecord> weapon = battle.addWeapon(setup);
        // Relies on the newest weapon being the last node.
        owner = battle.weaponNodes().back();
        return weapon->skills().front()->affectData().template as<Record>();
    }

    /// The effect's record on a new enemy, which becomes `owner`.
    template <class Record>
    Ref<Record> armEnemy(const Effect& effect, Vector2 position) {
        const int skillId = addSkill(effect);
        owner = battle.placeEnemy(position);
        // No setup gives the enemy this skill, so its data is asked for by the table row.
        const Ref<SkillData> skill =
            owner->attributerData()->getSkillData(battle.tables.set().TbSkill()[skillId], {});
        return skill->affectData().template as<Record>();
    }

    /// A monster like the basic one, but for the fields of its style.
    int addMonster(std::string_view style) {
        const int id = ++m_lastId;
        // One id serves both rows, and the monster's `type` names the style by it. The health of
        // 1000 is what `healthLost` counts from.
        battle.tables.style(formatText("id: {0}, size: 10000, {1}", id, style))
            .monster(formatText("id: {0}, type: {0}, attr: {{MaxHealthPoint: 1000}}", id));
        return id;
    }

    /// Activates an affect of the record's template, as an emitter would.
    template <class Kind>
    Ref<Kind> place(const std::shared_ptr<BaseAffectConfig>& config) {
        const Ref<Kind> affect = UiUtil::outPool<Kind>(config->affectBaseData->prefabPath(),
                                                       battle.field.getAffectLayerTransform());
        // Uses `owner` as it is now, so something must be armed first, and arming another unit
        // changes who casts.
        affect->activeAffect(owner, config);
        return affect;
    }

    // Places the affect and starts it at once, whereas `place` leaves `runAffect` to the test.
    template <class Kind>
    Ref<Kind> cast(const std::shared_ptr<BaseAffectConfig>& config) {
        const Ref<Kind> affect = place<Kind>(config);
        affect->runAffect();
        return affect;
    }

    void wait(float seconds) { battle.engine.stepSeconds(seconds); }

    // Takes an object that is inactive, by itself or through a parent, as returned to its pool.
    [[nodiscard]] static bool isPooled(const Ref<Component>& component) {
        return !component->sceneObject().activeInHierarchy();
    }

    // Holds only for monsters with 1000 health. The rest is cut to a whole number, so 899.5 left
    // counts as 101 lost.
    [[nodiscard]] static int healthLost(const Life<EnemyNode>& enemy) {
        return 1000 - truncateToInt(enemy->getHp());
    }

    [[nodiscard]] Moments reportedMoments() const {
        Moments moments;
        for (const Report& report : reports) {
            moments.push_back(report.type);
        }
        return moments;
    }

    TestBattle battle;
    // The unit armed last. As a `Life` it turns false once that unit's activation ends.
    Life<Attributer> owner;
    std::vector<Report> reports;

private:
    void note(const sample::Trigger& trigger) {
        Report& report =
            reports.emplace_back(Report{trigger.type, {}, trigger.data, BattleTime::time()});
        for (const Ref<EventData>& event : trigger.events) {
            report.eventIds.push_back(event->eventId());
        }
    }

    std::string addEvents(const Effect& effect) {
        // The events given by fields come first and those of the moments after them; the ids are
        // joined in that order, as in "13, 14".
        std::vector<std::string> events = effect.events;
        for (const Moment moment : effect.moments) {
            events.push_back(formatText("skillEventType: {0}", moment));
        }
        std::string ids;
        for (const std::string& fields : events) {
            // Raises the counter, which the next line reads again, so both mean the same event.
            battle.tables.event(formatText("id: {0}, {1}", ++m_lastId, fields));
            appendFormatted(ids, ids.empty() ? "{0}" : ", {0}", m_lastId);
        }
        return ids;
    }

    int addSkill(const Effect& effect) {
        const int skillId = ++m_lastId;
        // The kind fills the millions: skill 12 of a kind with the value 3 gets the effect
        // 3000012. Kinds stay apart as long as the counter is below a million.
        const int effectId = static_cast<int>(effect.kind) * 1'000'000 + skillId;
        // `addEvents` runs while this text is put together, so the events are in their table
        // before the effect that names them. `effect.fields` goes in as an argument, so its braces
        // are not read as placeholders.
        const std::string call = formatText("id: {0}, skillEvent: [{1}], {2}", effectId,
                                            addEvents(effect), effect.fields);
        // A call's row goes without a damage source; the rows of the other kinds get this one.
        const std::string row = call + ", damageSource: {type: Self, attr: Attack}";
        switch (effect.kind) {
        case AffectType::Bullet:
            battle.tables.bullet(row);
            break;
        case AffectType::Buff:
            battle.tables.buff(row);
            break;
        case AffectType::Call:
            battle.tables.call(call);
            break;
        default:
            battle.tables.affect(row);
        }
        // Ties the rows together: `affectGroup` holds the id of the effect written above.
        battle.tables.skill(
            formatText("id: {0}, branch: 2, skillType: Active, skillAffectType: {1}, "
                       "skillZoneType: {2}, affectGroup: {3}, attr: {{Range: 1000}}",
                       skillId, effect.kind == AffectType::Bullet ? "Bullet" : "Single",
                       effect.zone, effectId));
        return skillId;
    }

    // One counter numbers weapons, skills, events and monsters, so none of them share an id within
    // a test. The first one handed out is 11.
    int m_lastId = 10;
};

} // namespace zel::test
