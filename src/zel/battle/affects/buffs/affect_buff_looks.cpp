/*
 * Shows and sounds a buff on its target. An enemy hit by a buff with a status type gets the
 * effects of that status; other cases use the effects of the buff id, and only enemies get one
 * behind them. The effects played are kept in two slots, from which `stop` recovers them. The
 * label is a debugging aid that is created on demand and stays with the pooled object.
 */
#include "zel/base/format.h"
#include "zel/battle/affects/buffs/affect_buff.h"
#include "zel/battle/affects/effects/battle_effect.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/battle_audio_helper.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/constants/battle_settings.h"
#include "zel/battle/core/effects/buff_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/platform/text/font.h"
#include "zel/platform/text/world_label.h"
#include "zel/services/audio/audio_mgr.h"
#include "zel/services/resources/resource_mgr.h"
#include "zel/services/resources/ui_util.h"

/// What is seen and heard of a buff: its status effects, its sound and its debug label.

namespace zel {
namespace {

// Given as the playing time of status effects, which `stop` ends through `recovery`.
constexpr float kUntilRecovered = -1.0F;
constexpr float kLabelFontSize = 15.0F;

Life<BattleEffect> playStatus(const Ref<BattleEffect>& effect, std::string_view path) {
    // The handle is made after the play has started, so it stands for this play and not for an
    // earlier one of the same pooled effect.
    effect->playEffect(path, kUntilRecovered, true);
    return effect;
}

Life<BattleEffect> playBehind(EnemyNode& enemy, std::string_view path) {
    return path.empty() ? nullptr : playStatus(enemy.addBackBuffEffect(path), path);
}

} // namespace

void AffectBuff::savedFields(SavedFields& fields) {
    fields("fontAsset", fontAsset);
}

void AffectBuff::setName(std::string_view buffName) {
    // The name is also handed to the buff's routine when that starts, so it should be set before
    // `activeBuff`.
    m_name = buffName;
    sceneObject().name(m_name);
}

void AffectBuff::showStatusEffects() {
    const Life<EnemyNode> enemy = targetAttributer.as<EnemyNode>();
    if (enemy && buffData->statusType() != cfg::battle::StatusType::None) {
        showStatusOn(*enemy);
        return;
    }
    showFrontEffectById();
    if (enemy) {
        m_statusBackEffect = playBehind(*enemy, GetBackEffectPrefabPath(m_buffId));
    }
}

void AffectBuff::showStatusOn(EnemyNode& enemy) {
    const cfg::battle::StatusType status = buffData->statusType();
    const std::string_view front = GetFrontEffectPrefabPath(status, attributer);
    // The front path by status is returned even when its template does not exist, hence the check;
    // a missing back path comes back empty. `front` must be used up before the back path is asked
    // for, as that call ends the view.
    if (ResourceMgr::Instance().hasAsset(front)) {
        m_statusFrontEffect = playStatus(enemy.addFrontBuffEffect(front), front);
    }
    m_statusBackEffect = playBehind(enemy, GetBackEffectPrefabPath(status, attributer));
    // Comes last because it runs the enemy's logic, which may end the buff: both slots are filled
    // by then, so `stop` can recover them.
    if (BuffData::isControlBuff(status)) {
        enemy.beControl();
    }
}

void AffectBuff::showFrontEffectById() {
    const std::string_view path = GetFrontEffectPrefabPath(m_buffId);
    if (path.empty() || !targetAttributer) {
        return;
    }
    const Ref<BattleEffect> effect = UiUtil::outPool<BattleEffect>(path);
    targetAttributer->addFrontBuffEffect(*effect);
    // The unit may be the module's, and may have asked for other paths meanwhile.
    m_statusFrontEffect = playStatus(effect, GetFrontEffectPrefabPath(m_buffId));
}

void AffectBuff::playSound(int buffId) {
    const AcousticsConfig* sound = nullptr;
    if (deref(BattleAOT::AudioHelper()).TryGetBuffAudioConfig(buffId, sound)) {
        AudioMgr::Instance().playBattleAcoustics(sound);
    }
}

void AffectBuff::showLabelIfWanted() {
    if (BattleSettings::IsShowBuffInfo()) {
        lblText().sceneObject().setActive(true);
        updateText();
    } else if (m_lblText) {
        // A pooled object may still carry the label of an earlier buff. No label is created just
        // to be hidden.
        m_lblText->sceneObject().setActive(false);
    }
}

WorldLabel& AffectBuff::lblText() {
    if (!m_lblText) {
        const Ref<SceneObject> object = SceneObject::create("lbl", model() ? model() : transform());
        object->transform().localPosition({0.0F, 1.0F, 0.0F});
        m_lblText = object->addComponent<WorldLabel>();
        m_lblText->font(fontAsset);
        m_lblText->fontSize(kLabelFontSize);
    }
    return *m_lblText;
}

void AffectBuff::updateText() {
    // Buff 7 with `endTime` 12 shows 7:2.5 at time 9.5. An infinite buff has only a placeholder
    // end time, so no countdown is shown.
    lblText().text(isInfinite()
                       ? formatText("{0}:Infinite", m_buffId)
                       : formatText("{0}:{1:0.0}", m_buffId, endTime - BattleTime::time()));
}

} // namespace zel
