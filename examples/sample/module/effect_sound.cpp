/*
 * Plays the sound at the saved path through the shared audio manager each time the component is
 * enabled.
 */
#include "sample/module/effect_sound.h"

#include "zel/platform/templates/saved_fields.h"
#include "zel/services/audio/audio_mgr.h"

namespace zel::sample {

void EffectSound::savedFields(SavedFields& fields) {
    fields("path", m_path);
}

void EffectSound::onEnable() {
    AudioMgr::Instance().playBattleAcoustics(m_path, 0.0F);
}

} // namespace zel::sample
