/*
 * Copies each pass of a frame into a list that is reused from frame to frame.
 */
#include "support/recording_backend.h"

#include "zel/base/numbers.h"
#include "zel/platform/graphics/drawing/graphics.h"

namespace zel::test {

std::shared_ptr<RecordingBackend> RecordingBackend::attach() {
    auto backend = std::make_shared<RecordingBackend>();
    Graphics::backend(backend);
    return backend;
}

void RecordingBackend::drawPass(const DrawList& list) {
    // Grows only when a frame has more passes than any before: after frames of 3 and 2 passes, a
    // third pass reuses its old slot.
    if (m_passCount == m_passes.size()) {
        m_passes.emplace_back();
    }
    m_passes[m_passCount++] = list;
}

int RecordingBackend::drawCount() const {
    int count = 0;
    for (const DrawList& pass : passes()) {
        count += countOf(pass.calls());
    }
    return count;
}

} // namespace zel::test
