#pragma once

#include "zel/base/bytes.h"
#include "zel/platform/assets/asset.h"
#include "zel/platform/audio/wav.h"

namespace zel {

/// A sound, loaded from a ".wav" file. The engine needs only its length; a sound output decodes it.
class AudioClip final : public Asset {
public:
    /// Throws `FormatError` when the bytes are no WAV file.
    explicit AudioClip(Bytes wavFile, std::string name = {})
        : Asset(std::move(name)), m_file(std::move(wavFile)), m_info(readWavInfo(m_file)) {}

    /// In seconds.
    [[nodiscard]] float length() const { return m_info.seconds; }
    [[nodiscard]] ByteView fileBytes() const { return m_file; }

private:
    Bytes m_file;
    WavInfo m_info;
};

} // namespace zel
