/*
 * Keeps the last copied text in the running engine as well as passing it to the host. Reading asks
 * the host if it can, and otherwise returns the kept text.
 */
#include "zel/platform/device/clipboard.h"

#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/host.h"

namespace zel {
namespace {

EngineLocal<std::string> lastCopied;

} // namespace

std::string Clipboard::text() {
    const Host& host = Host::current();
    return host.readClipboard ? host.readClipboard() : *lastCopied;
}

void Clipboard::text(std::string_view text) {
    *lastCopied = text;
    Host::current().writeClipboard(text);
}

} // namespace zel
