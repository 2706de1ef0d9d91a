/*
 * Stores the level in the host, and the other two settings in state that belongs to the engine, so
 * these return to their defaults with the next engine.
 */
#include "zel/platform/device/quality_settings.h"

#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/host.h"

namespace zel {
namespace {

struct Quality {
    bool appliesExpensiveChanges = false;
    int verticalSyncCount = 0;
};

EngineLocal<Quality> quality;

} // namespace

void QualitySettings::setLevel(int level, bool applyExpensiveChanges) {
    Host::current().qualityLevel = level;
    quality->appliesExpensiveChanges = applyExpensiveChanges;
}

bool QualitySettings::appliesExpensiveChanges() {
    return quality->appliesExpensiveChanges;
}

// The caller can write through the reference, but must not keep it beyond the engine's shutdown.
int& QualitySettings::verticalSyncCount() {
    return quality->verticalSyncCount;
}

} // namespace zel
