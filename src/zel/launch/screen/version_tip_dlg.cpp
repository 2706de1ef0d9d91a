/*
 * Shows a tip with one or two buttons and runs the callback of the one pressed. showTip activates
 * the object and has onEnter copy the texts and callbacks; onClick then hides the dialog at once
 * or starts the closing animation. The animation's events come back through callAnimationEvent,
 * and it is the CloseEnd event, not closeTip, that finally deactivates the object.
 */
#include "zel/launch/screen/version_tip_dlg.h"

#include "zel/platform/animation/animator.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/platform/ui/canvas_group.h"
#include "zel/platform/ui/controls/button.h"
#include "zel/platform/ui/graphics/text.h"
#include "zel/platform/ui/rect_transform.h"

namespace zel {

void VersionTipDlg::savedFields(SavedFields& fields) {
    fields("btnClose", btnClose);
    fields("btnCancel", btnCancel);
    fields("btnSure", btnSure);
    fields("lblTitle", lblTitle);
    fields("lblMsg", lblMsg);
    fields("txtSure", txtSure);
    fields("txtCancel", txtCancel);
}

void VersionTipDlg::awake() {
    for (const Ref<SceneObject>& button : {btnClose, btnCancel, btnSure}) {
        // The handler captures its own button, which lets the shared onClick tell the senders
        // apart.
        button->getComponent<Button>()->onClick.add(
            [self = Ref(this), button] { self->onClick(button); });
    }
    m_animator = sceneObject().getComponent<Animator>();
    m_canvasGroup = sceneObject().getComponent<CanvasGroup>();
    m_viewNode = RectTransform::of(transform().find("viewNode")->sceneObject());
    // updateBtnStatus sets only the other two buttons, so a new tip does not bring this one back.
    btnClose->setActive(false);
}

// Resets the flag, opacity and position first, so that the opening does not start from what an
// earlier closing left behind.
void VersionTipDlg::playOpening() {
    m_isClosing = false;
    m_canvasGroup->alpha = 0.0F;
    m_viewNode->anchoredPosition(Vector2(0.0F));
    m_animator->play("DlgOpen");
}

void VersionTipDlg::showTip(const VersionTipCfg& tip) {
    sceneObject().setActive(true);
    // Confirming hides the dialog without setting this flag, so the replay is for a tip that
    // follows closeTip, even one whose closing is still playing.
    if (m_isClosing) {
        playOpening();
    }
    onEnter(tip);
}

void VersionTipDlg::onEnter(const VersionTipCfg& tip) {
    m_sureCallBack = tip.sureCallBack;
    m_cancelCallBack = tip.cancelCallBack;
    m_sureText = tip.sureText;
    m_cancelText = tip.cancelText;
    m_btnType = tip.btnType;
    lblTitle->text(tip.title);
    lblMsg->text(tip.content);
    updateBtnStatus();
}

void VersionTipDlg::updateBtnStatus() {
    btnSure->setActive(true);
    btnCancel->setActive(m_btnType != TipBtnType::One);
    txtSure->text(m_sureText);
    txtCancel->text(m_cancelText);
}

void VersionTipDlg::closeTip() {
    // A request made while the flag is set is dropped, not kept for later.
    if (!m_viewInAnimation) {
        m_isClosing = true;
        m_animator->play("DlgClose");
    }
}

void VersionTipDlg::onClick(const Ref<SceneObject>& sender) {
    if (sender == btnClose) {
        EngineLog::info("onClickedClose");
        closeTip();
    } else if (sender == btnSure) {
        EngineLog::info("onClickedSure");
        // Hidden before the callback runs, because the callback may show another tip through this
        // same dialog; in the reverse order that new tip would be hidden at once.
        sceneObject().setActive(false);
        m_sureCallBack();
    } else if (sender == btnCancel) {
        EngineLog::info("onClickedCancel");
        // Comes before the callback for a similar reason: once the closing has been marked, a
        // showTip from within the callback replays the opening.
        closeTip();
        m_cancelCallBack();
    }
}

void VersionTipDlg::actionCloseEnd() {
    // Cleared so that closeTip works again for the next tip.
    m_viewInAnimation = false;
    sceneObject().setActive(false);
}

void VersionTipDlg::onAnimEvent(std::string_view eventName) {
    if (eventName == "OpenBegin") {
        actionOpenBegin();
    } else if (eventName == "OpenEnd") {
        actionOpenEnd();
    } else if (eventName == "CloseBegin") {
        actionCloseBegin();
    } else if (eventName == "CloseEnd") {
        actionCloseEnd();
    }
}

// Accepts two forms of the same event: "onAnimEvent" with the parameter "CloseEnd", and the method
// name "actionCloseEnd", which loses its prefix and becomes "CloseEnd". Other names are ignored.
void VersionTipDlg::callAnimationEvent(std::string_view method, std::string_view parameter) {
    // Each of the four actions is named after its event.
    constexpr std::string_view kActionPrefix = "action";
    if (method == "onAnimEvent") {
        onAnimEvent(parameter);
    } else if (method.starts_with(kActionPrefix)) {
        onAnimEvent(method.substr(kActionPrefix.size()));
    }
}

} // namespace zel
