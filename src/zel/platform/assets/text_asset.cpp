/*
 * Keeps a copy of a file's bytes and gives a view of them as text.
 */
#include "zel/platform/assets/text_asset.h"

#include "zel/platform/storage/files.h"

namespace zel {

TextAsset::TextAsset(Bytes bytes, std::string name)
    : Asset(std::move(name)), m_bytes(std::move(bytes)) {}

std::string_view TextAsset::text() const {
    return files::textOf(m_bytes);
}

} // namespace zel
