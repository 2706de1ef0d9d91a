/*
 * Plays a unit's clips and works out their speed and timing. `onCtor` takes the skeleton and
 * measures three clips, and each activation loads the authored event times. The attack and walk
 * setters keep their multiplier in `animationSpeeds` and pass it to the skeleton. `playOnce`
 * combines lengths, events and speeds to queue Idle and to tell the caller when the hit lands.
 */
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/units/attributer.h"
#include "zel/platform/skeleton/skeleton_animation.h"
#include "zel/platform/templates/saved_fields.h"

#include <algorithm>

namespace zel {

namespace {

/// An attack is given this much more time than its clip, so that the unit rests between two.
constexpr float kAttackClipMargin = 1.1F;

} // namespace

void Attributer::AnimationEvent::savedFields(SavedFields& fields) {
    fields("time", time);
    fields("eventName", eventName);
}

void Attributer::AnimationEventData::savedFields(SavedFields& fields) {
    fields("animationType", animationType);
    fields("events", events);
}

void Attributer::savedFields(SavedFields& fields) {
    fields("buffList", buffList);
    fields("skeletonAnimation", skeletonAnimation);
    fields("deathSkeletonAnimation", deathSkeletonAnimation);
    fields("eventAttackName", eventAttackName);
    fields("baseAnimationMoveSpeed", baseAnimationMoveSpeed);
    fields("serializedAnimationEvents", serializedAnimationEvents);
    // `setMoveAnimationSpeed` divides by this value.
    fields.expect(baseAnimationMoveSpeed > 0.0F, "baseAnimationMoveSpeed must be positive");
}

void Attributer::onCtor() {
    // Must precede the loop, which measures clips through `skeleton`; without one each length is
    // 0.
    skeleton = skeletonAnimation ? skeletonAnimation->skeleton() : nullptr;
    for (const Animation kind : {Animation::Idle, Animation::Attack, Animation::Skill}) {
        animationTimeMap.set(kind, getSkeletonAnimationTime(kind));
    }
}

void Attributer::LoadAnimationEventsFromSerialized() {
    for (const AnimationEventData& clip : serializedAnimationEvents) {
        std::vector<AnimationEvent>& events = animationEventTimeMap[clip.animationType];
        // Activation runs this again and again, so old events go first. If a kind is listed twice,
        // its last entry wins.
        events.clear();
        for (const AnimationEvent& event : clip.events) {
            // Times are compared exactly. Of two events at 0.2, the later one in the list takes
            // the place of the earlier.
            const auto simultaneous = std::ranges::find(events, event.time, &AnimationEvent::time);
            if (simultaneous != events.end()) {
                *simultaneous = event;
            } else {
                events.push_back(event);
            }
        }
    }
}

void Attributer::SaveAnimationEventsToSerialized() {
    serializedAnimationEvents.clear();
    for (const auto& [kind, events] : animationEventTimeMap) {
        // Kinds without events are not written.
        if (!events.empty()) {
            serializedAnimationEvents.push_back({kind, events});
        }
    }
}

float Attributer::getAnimationEventTime(Animation animation, std::string_view eventName) const {
    const auto* const events = animationEventTimeMap.find(animation);
    if (events == nullptr) {
        return 0.0F;
    }
    // Takes the first event of that name in list order, which need not be the earliest. Without
    // one the answer is 0, the start of the clip.
    const auto named = std::ranges::find(*events, eventName, &AnimationEvent::eventName);
    return named != events->end() ? named->time : 0.0F;
}

void Attributer::setAnimation(Animation animation, bool isLoop) {
    const std::string& clipName = animationNameMap().at(animation);
    // The separate death skeleton is asked for the same clip name, so the name map needs a Death
    // entry even for a unit that borrows its death.
    const bool isBorrowedDeath = animation == Animation::Death && !hasDeathAnimation;
    if (const auto& player = isBorrowedDeath ? deathSkeletonAnimation : skeletonAnimation) {
        player->state().setAnimation(clipName, isLoop);
    }
}

void Attributer::addAnimation(Animation animation, bool isLoop, float delay) {
    const std::string& clipName = animationNameMap().at(animation);
    if (skeletonAnimation) {
        skeletonAnimation->state().addAnimation(clipName, isLoop, delay);
    }
}

float Attributer::getSkeletonAnimationTime(Animation animation) const {
    const std::string* const clipName = animationNameMap().find(animation);
    if (clipName == nullptr || !skeleton) {
        return 0.0F;
    }
    const SkeletonClip* const clip = skeleton->data().findAnimation(*clipName);
    return clip != nullptr ? clip->duration : 0.0F;
}

void Attributer::setAnimationTimeScale(float timeScale) {
    if (skeletonAnimation) {
        skeletonAnimation->timeScale = timeScale;
    }
}

void Attributer::setAttackAnimationSpeed(float skillCdTime) {
    // A clip of 1 second needs 1.1 seconds, so a cooldown of 0.55 gives a speed of 2. A missing
    // clip has length 0 and never passes the test below.
    const float attackSeconds = animationTimeMap.valueOr(Animation::Attack) * kAttackClipMargin;
    // No speed fits a cooldown of 0, and an infinite one would ruin the skeleton's pose.
    if (skillCdTime > 0.0F && skillCdTime < attackSeconds) {
        animationSpeeds.attackSpeed = attackSeconds / skillCdTime;
        setAnimationSpeed(animationSpeeds.attackSpeed);
    }
}

void Attributer::setMoveAnimationSpeed(float moveSpeed) {
    // With a base of 50, a unit moving at 100 plays its walk at double speed.
    animationSpeeds.walkSpeed = moveSpeed / baseAnimationMoveSpeed;
    setAnimationSpeed(animationSpeeds.walkSpeed);
}

void Attributer::setAnimationSpeed(float speed) {
    // The battle's time scale is read at this moment, so a later change to it reaches the skeleton
    // only through another call.
    setAnimationTimeScale(BattleTime::timeScale() * speed * getTimeScale());
}

float Attributer::playAttackAnimation() {
    return playOnce(Animation::Attack, animationSpeeds.attackSpeed);
}

float Attributer::playSkillAnimation() {
    return playOnce(Animation::Skill, animationSpeeds.skillSpeed);
}

// Relies on the events loaded at activation; before that the returned time is 0. For an attack
// clip of 1.2 seconds at speed 2, Idle is queued with a delay of 0.6, and a hit event authored at
// 0.4 is returned as 0.2.
float Attributer::playOnce(Animation animation, float speed) {
    setAnimation(animation, false);
    addAnimation(Animation::Idle, true, animationTimeMap.valueOr(animation) / speed);
    // Whichever the clip, the skeleton plays at the speed that `setAttackAnimationSpeed` gave it.
    return getAnimationEventTime(animation, eventAttackName) / animationSpeeds.attackSpeed;
}

} // namespace zel
