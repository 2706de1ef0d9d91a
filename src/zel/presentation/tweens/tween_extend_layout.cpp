/*
 * Plays entrances for layout groups by setting a value to its start at once and tweening it to its
 * end. The two line-group methods share one helper for spacing and one for padding, which take the
 * value found at the call as the end; the first method scales the children themselves.
 */
#include "zel/base/numbers.h"
#include "zel/platform/scene/transform.h"
#include "zel/platform/ui/layout/line_layout_group.h"
#include "zel/presentation/tweens/tween_extend.h"

namespace zel {
namespace {

constexpr float kVerticalDelaySeconds = 0.08F;

struct Timing {
    float seconds = 0.0F;
    float delay = 0.0F;
    Ease ease{};
};

void openSpacing(LineLayoutGroup& group, float start, const Timing& timing) {
    // The exchange puts the start in place at once, so the group does not show its final spacing
    // during the delay.
    const float end = std::exchange(group.spacing, start);
    Tween::value([&group] { return group.spacing; }, [&group](float now) { group.spacing = now; },
                 end, timing.seconds)
        .target(group)
        .delay(timing.delay)
        .ease(timing.ease);
}

/// `alignment` is 0 at the side whose padding is `first`, and 1 at that of `last`.
void openPadding(LayoutGroup& group, float alignment, int& first, int& last, int start,
                 const Timing& timing) {
    // Middle alignments such as 0.5 leave both paddings as they are.
    if (alignment != 0.0F && alignment != 1.0F) {
        return;
    }
    // `side` names a field of the group, not a local, so the tween may use it after this call
    // returns. With alignment 1, a `last` padding of 20 and a start of 200, that padding jumps to
    // 200 and runs back to 20.
    int& side = alignment == 0.0F ? first : last;
    const int end = std::exchange(side, start);
    Tween::intValue([&side] { return side; }, [&side](int now) { side = now; }, end, timing.seconds)
        .target(group)
        .delay(timing.delay)
        .ease(timing.ease);
}

} // namespace

void TweenExtend::playLayoutGroupAnim(Ref<LayoutGroup> group, int constraintCount, float tweenTime,
                                      float startScale, float interval, Ease ease) {
    for (int index = 0; index < group->transform().childCount(); ++index) {
        Transform& child = group->transform().child(index);
        // With 3 columns and an interval of 0.1, child 4 has turn 1 and starts after 0.1 s; with a
        // count of 0 or 1 it starts after 0.4 s. The test also keeps the remainder from dividing
        // by zero.
        const int turn = constraintCount >= 2 ? index % constraintCount : index;
        child.localScale(Vector3(startScale));
        Tween::scale(child, Vector3(1.0F), tweenTime).ease(ease).delay(toFloat(turn) * interval);
    }
}

void TweenExtend::playHorizontalLayoutGroupAnim(Ref<HorizontalLayoutGroup> group,
                                                float startSpacing, int startPadding,
                                                float delayTime, float spacTime, float tweenTime,
                                                Ease ease) {
    openSpacing(*group, startSpacing, {spacTime, delayTime, ease});
    openPadding(*group, alignmentOf(group->childAlignment).x, group->padding.left,
                group->padding.right, startPadding, {tweenTime, delayTime, ease});
}

void TweenExtend::playVerticalLayoutGroupAnim(Ref<VerticalLayoutGroup> group, float spacing,
                                              int startPadding, float spacTime, float tweenTime,
                                              Ease ease) {
    openSpacing(*group, spacing, {spacTime, kVerticalDelaySeconds, ease});
    openPadding(*group, alignmentOf(group->childAlignment).y, group->padding.top,
                group->padding.bottom, startPadding, {tweenTime, kVerticalDelaySeconds, ease});
}

} // namespace zel
