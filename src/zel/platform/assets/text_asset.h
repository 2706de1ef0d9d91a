#pragma once

#include "zel/base/bytes.h"
#include "zel/platform/assets/asset.h"

namespace zel {

/// The content of a file as it is. Every file can be loaded as one.
class TextAsset final : public Asset {
public:
    explicit TextAsset(Bytes bytes, std::string name = {});

    [[nodiscard]] const Bytes& bytes() const { return m_bytes; }

    /// Without a byte-order mark; valid while the asset lives.
    [[nodiscard]] std::string_view text() const;

private:
    Bytes m_bytes;
};

} // namespace zel
