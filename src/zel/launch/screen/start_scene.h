#pragma once

#include "zel/base/vector.h"
#include "zel/platform/scene/component.h"

namespace zel {

class Text;
class VersionTipDlg;

/// The first screen, on the launcher scene's "Canvas". When it wakes it applies the device settings
/// of the whole run and starts loading the pre-launch texts, which go with it.
///
/// Tapping the product's code into the two bottom corners, left for 0 and right for 1, switches
/// the log viewer on for good.
class StartScene : public Component {
public:
    /// Null while there is no such screen.
    [[nodiscard]] static Ref<StartScene> Instance();

    [[nodiscard]] Ref<VersionTipDlg> tipDlg();

    void clickLeftTop();
    void clickRightTop();
    void clickLeftBottom();
    void clickRightBottom();

    Ref<Text> lblVersion; ///< Null until the screen has started.

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void onPress(Vector2 screenPoint);
    void enterDigit(char digit);

    std::string m_currentInput;
    float m_lastInputTime = 0.0F;
    Ref<VersionTipDlg> m_tipDlg;
};

} // namespace zel
