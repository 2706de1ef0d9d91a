/*
 * Registers the audio component and the ".wav" decoder, which copies the bytes because the clip
 * outlives the AssetFile.
 */
#include "zel/platform/assets/type_registry.h"
#include "zel/platform/audio/audio_clip.h"
#include "zel/platform/audio/audio_source.h"

namespace zel {
namespace {

std::shared_ptr<AudioClip> decodeWav(const AssetFile& file) {
    return std::make_shared<AudioClip>(Bytes(file.bytes().begin(), file.bytes().end()));
}

} // namespace

void registerAudioTypes(TypeRegistry& types) {
    types.addComponent<AudioSource>();
    types.addDecoder<AudioClip, &decodeWav>({".wav"});
}

} // namespace zel
