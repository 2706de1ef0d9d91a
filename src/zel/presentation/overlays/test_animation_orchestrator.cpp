/*
 * Finds the sprite and skeletal models of a list of targets and drives them together. start builds
 * the entries, hands the speed to them and may then play the default animation. Speed changes,
 * playing and stopping all walk the entries from the latest build, so a change to targets has no
 * effect on them until RefreshTargets runs. The same build gathers the animation names, so entries
 * and names change together.
 */
#include "zel/presentation/overlays/test_animation_orchestrator.h"

#include "zel/base/text.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/skeleton/skeleton_animation.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/presentation/sprites/actor_sprite_animation_controller.h"
#include "zel/presentation/sprites/sprite_animation_set.h"

#include <algorithm>

namespace zel {
namespace {

// The path is resolved from the target's own transform. A path that leads nowhere gives null, so
// the caller can try both kinds of model on any target.
template <class Model>
Ref<Model> modelAt(SceneObject& target, std::string_view path) {
    const Ref<Transform> node = target.transform().find(path);
    return node ? node->sceneObject().getComponent<Model>() : nullptr;
}

} // namespace

// The clamped speed is stored as well as handed out, because PlayAll gives it again to each model
// it starts.
void TestAnimationOrchestrator::ApplySpeed(float speed) {
    playbackSpeed = std::max(speed, 0.0F);
    for (const auto& [spriteCtrl, skeletonAnim] : m_entries) {
        if (spriteCtrl) {
            spriteCtrl->timeScale = playbackSpeed;
        }
        if (skeletonAnim) {
            skeletonAnim->timeScale = playbackSpeed;
        }
    }
}

void TestAnimationOrchestrator::PlayAll(std::string_view animName, bool isLoop) {
    if (animName.empty()) {
        return;
    }
    for (const auto& [spriteCtrl, skeletonAnim] : m_entries) {
        // Play on a controller whose set lacks the clip would warn and drop the clip it is
        // showing. Asking the set first keeps such an actor's current animation running.
        if (spriteCtrl && spriteCtrl->animationSet && spriteCtrl->animationSet->HasClip(animName)) {
            spriteCtrl->Play(animName, isLoop);
            spriteCtrl->timeScale = playbackSpeed;
        }
        if (HasSkeletonAnimation(skeletonAnim, animName)) {
            skeletonAnim->state().setAnimation(animName, isLoop);
            // playbackSpeed is public and may be negative without having gone through ApplySpeed,
            // hence the clamp here. A sprite controller on engine time needs none, as its update
            // ignores a negative step just as it does 0.
            skeletonAnim->timeScale = std::max(playbackSpeed, 0.0F);
        }
    }
}

void TestAnimationOrchestrator::StopAll() {
    for (const auto& [spriteCtrl, skeletonAnim] : m_entries) {
        if (spriteCtrl) {
            spriteCtrl->Stop();
        }
        if (skeletonAnim && skeletonAnim->isValid()) {
            skeletonAnim->state().clearTrack();
        }
    }
}

bool TestAnimationOrchestrator::HasSkeletonAnimation(Ref<SkeletonAnimation> skeletonAnim,
                                                     std::string_view name) {
    return skeletonAnim && skeletonAnim->isValid() &&
           skeletonAnim->skeletonData()->findAnimation(name) != nullptr;
}

void TestAnimationOrchestrator::savedFields(SavedFields& fields) {
    fields("targets", targets);
    fields("playOnStart", playOnStart);
    fields("defaultAnimationName", defaultAnimationName);
    fields("playbackSpeed", playbackSpeed);
    fields("runtimeSelectedAnimation", runtimeSelectedAnimation);
    fields("loop", loop);
}

void TestAnimationOrchestrator::start() {
    // The entries must exist before ApplySpeed, which reaches only the models listed in them.
    BuildEntriesAndCacheAnims();
    ApplySpeed(playbackSpeed);
    if (playOnStart && !defaultAnimationName.empty()) {
        runtimeSelectedAnimation = defaultAnimationName;
        PlayAll(defaultAnimationName, loop);
    }
}

void TestAnimationOrchestrator::BuildEntriesAndCacheAnims() {
    m_entries.clear();
    m_cachedAnimList.clear();
    for (const Ref<SceneObject>& target : targets) {
        if (!target) {
            continue;
        }
        const Entry entry{modelAt<ActorSpriteAnimationController>(*target, "model/SpriteAnim"),
                          modelAt<SkeletonAnimation>(*target, "model/skeletonAnimation")};
        if (entry.spriteCtrl || entry.skeletonAnim) {
            m_entries.push_back(entry);
            collectNames(entry);
        }
    }
    std::erase(m_cachedAnimList, "");
    // unique removes only neighbours that are equal, so the sort must come first: "wait", "idle",
    // "wait" becomes "idle", "wait", "wait" and then "idle", "wait". Empty names are already gone,
    // as PlayAll would ignore them.
    std::ranges::sort(m_cachedAnimList, {}, toUtf16);
    const auto repeats = std::ranges::unique(m_cachedAnimList);
    m_cachedAnimList.erase(repeats.begin(), repeats.end());
}

// Appends names unsorted and with repeats; BuildEntriesAndCacheAnims tidies the list once all
// targets are in.
void TestAnimationOrchestrator::collectNames(const Entry& entry) {
    if (entry.spriteCtrl && entry.spriteCtrl->animationSet) {
        for (const SpriteAnimationSet::Clip& clip : entry.spriteCtrl->animationSet->clips) {
            if (clip) {
                m_cachedAnimList.push_back(clip->name);
            }
        }
    }
    if (entry.skeletonAnim && entry.skeletonAnim->isValid()) {
        for (const SkeletonClip& clip : entry.skeletonAnim->skeletonData()->animations()) {
            m_cachedAnimList.push_back(clip.name);
        }
    }
}

} // namespace zel
