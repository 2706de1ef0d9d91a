#pragma once

#include "zel/platform/scene/component.h"

#include <string_view>

namespace zel {

class Image;
class Text;

/// The start screen's loading bar with its marker and percentage, the message line and the version
/// label. It finds them among its children when it wakes.
class VersionLayer final : public Component {
public:
    void SetVersion(std::string_view text);
    void SetMsg(std::string_view text);

    /// From 0 to 1. The percentage shows only above 0 and up to 1.
    void UpdateProgress(float progress);

private:
    void awake() override;

    Ref<Image> m_bar;
    Ref<Text> m_message;
    Ref<Text> m_version;
    Ref<Transform> m_marker;
    Ref<Text> m_percentage;
};

} // namespace zel
