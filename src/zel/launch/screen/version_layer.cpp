/*
 * Writes the start screen's labels and drives its loading bar. awake has to run before the other
 * methods, since it looks up the parts they write to; UpdateProgress then derives fill, marker and
 * percentage from one fraction.
 */
#include "zel/launch/screen/version_layer.h"

#include "zel/base/format.h"
#include "zel/base/numbers.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/ui/graphics/image.h"
#include "zel/platform/ui/graphics/text.h"
#include "zel/platform/ui/rect_transform.h"

namespace zel {
namespace {

// In canvas units from the middle of the bar.
constexpr float kBarLeftEdge = -440.0F;
constexpr float kMarkerHeight = 23.0F;

template <class T>
Ref<T> partAt(const Transform& root, std::string_view path) {
    return root.find(path)->sceneObject().getComponent<T>();
}

} // namespace

void VersionLayer::awake() {
    m_bar = partAt<Image>(transform(), "loadingBar/Filled");
    m_message = partAt<Text>(transform(), "loadingBar/Msg");
    m_version = partAt<Text>(transform(), "lblVersion");
    m_marker = partAt<Transform>(transform(), "loadingBar/Filled/Skeleton");
    m_percentage = partAt<Text>(transform(), "loadingBar/lblProgress");

    m_version->text("");
    m_bar->fillAmount(0.0F);
    m_marker->localPosition({0.0F, kMarkerHeight, 0.0F});
}

void VersionLayer::SetVersion(std::string_view text) {
    m_version->text(text);
}

void VersionLayer::SetMsg(std::string_view text) {
    m_message->text(text);
}

void VersionLayer::UpdateProgress(float progress) {
    m_bar->fillAmount(progress);
    const float width = m_bar->rectTransform().rect().width;
    // With a bar 880 wide, a progress of 0.25 puts the marker at 220 - 440 = -220, and 1 puts it
    // at 440. The left edge is fixed, so it must be changed along with the bar's layout.
    m_marker->localPosition({width * progress + kBarLeftEdge, kMarkerHeight, 0.0F});
    const bool hasPercentage = progress > 0.0F && progress <= 1.0F;
    // Cut off, not rounded: 0.999 shows "99%".
    m_percentage->text(hasPercentage ? formatText("{0}%", truncateToInt(progress * 100.0F)) : "");
}

} // namespace zel
