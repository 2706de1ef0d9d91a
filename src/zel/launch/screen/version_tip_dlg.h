#pragma once

#include "zel/launch/screen/version_tip_cfg.h"
#include "zel/platform/animation/animation_target.h"
#include "zel/platform/scene/component.h"

namespace zel {

class Animator;
class CanvasGroup;
class RectTransform;
class SavedFields;
class Text;

/// The start screen's modal dialog, whose object is active while it shows. Confirm hides it at
/// once and cancel plays it out; either then runs its callback, which may show it again.
///
/// Its clips "DlgOpen" and "DlgClose" report their begin and their end, and the end of "DlgClose"
/// is what hides it.
class VersionTipDlg final : public Component, public AnimationTarget {
public:
    /// Opens it, afresh if it is closing. An open one only changes its texts and callbacks.
    void showTip(const VersionTipCfg& tip);
    void onEnter(const VersionTipCfg& tip);
    void updateBtnStatus();

    /// Does nothing while a clip runs.
    void closeTip();

    /// Takes "OpenBegin", "OpenEnd", "CloseBegin" and "CloseEnd", and ignores the rest.
    void onAnimEvent(std::string_view eventName);
    void actionOpenBegin() { m_viewInAnimation = true; }
    void actionOpenEnd() { m_viewInAnimation = false; }
    void actionCloseBegin() { m_viewInAnimation = true; }
    void actionCloseEnd();

    void callAnimationEvent(std::string_view method, std::string_view parameter) override;
    void savedFields(SavedFields& fields);

    Ref<SceneObject> btnClose; ///< Hidden when the dialog wakes.
    Ref<SceneObject> btnCancel;
    Ref<SceneObject> btnSure;
    Ref<Text> lblTitle;
    Ref<Text> lblMsg;
    Ref<Text> txtSure;
    Ref<Text> txtCancel;

private:
    void awake() override;
    void onEnable() override { playOpening(); }

    void playOpening();
    void onClick(const Ref<SceneObject>& sender);

    std::string m_sureText;
    std::string m_cancelText;
    TipBtnType m_btnType = TipBtnType::Two;
    Action<> m_sureCallBack;
    Action<> m_cancelCallBack;

    Ref<Animator> m_animator;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<RectTransform> m_viewNode;
    bool m_viewInAnimation = false;
    bool m_isClosing = false; ///< From the press on, which is before the clip reports its begin.
};

} // namespace zel
