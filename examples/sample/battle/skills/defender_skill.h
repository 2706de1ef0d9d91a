#pragma once

#include "zel/battle/units/skills/base_skill.h"

namespace zel::sample {

/// A skill of a hero, a weapon or the wall. A game would have a class for each; this one picks its
/// emitters by the kind of effect that the skill's row names.
class DefenderSkill : public BaseSkill {
public:
    using CastEmitter = Routine (BaseSkill::*)();
    using TriggerEmitter = Routine (BaseSkill::*)(TriggerData);

    using BaseSkill::BaseSkill;

    void activeSkill(Ref<SkillData> record) override;
    Routine runSkillAffect() override;
    Routine triggerSkillAffect(TriggerData trigger) override;

    // Set by `activeSkill`, and free to be replaced. Without a cast emitter, a cast runs the
    // trigger emitter on its target. With neither, the skill emits nothing.
    CastEmitter castEmitter = nullptr;
    TriggerEmitter triggerEmitter = nullptr;

private:
    [[nodiscard]] TriggerData triggerAtTarget();
};

} // namespace zel::sample
