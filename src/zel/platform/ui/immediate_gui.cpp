/*
 * Collects labels and draws them in the same call. `draw` runs `onGui`, whose `label` calls fill
 * entries in order, and then lists one mesh for each entry used.
 */
#include "zel/platform/ui/immediate_gui.h"

#include "zel/base/numbers.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/graphics/drawing/draw_list.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/textures/texture_2d.h"

namespace zel {

ImmediateGui::ImmediateGui() {
    // The highest layer there is, to lie above the canvases.
    sortingLayerID = std::numeric_limits<int>::max();
}

void ImmediateGui::draw(DrawList& list) {
    // Only the count is reset; the entries keep their text blocks for reuse.
    m_usedCount = 0;
    onGui();
    for (std::size_t index = 0; index < m_usedCount; ++index) {
        list.add({.mesh = &m_entries[index].mesh,
                  .material = Material::defaultFor(Shader::kUi).get(),
                  .texture = m_entries[index].atlas.get()},
                 Matrix4(1.0F));
    }
}

void ImmediateGui::label(const Rect& area, std::string_view text, const GuiStyle& style) {
    if (m_usedCount == m_entries.size()) {
        m_entries.emplace_back();
    }
    Entry& entry = m_entries[m_usedCount++];
    entry.block.setText(text);
    entry.block.setFont(style.font);
    entry.block.setStyle(style.text);
    // Flips y to run upwards: on a screen 1080 high, a label at y 10 and 30 high starts at 1040.
    const float bottom = toFloat(Host::current().screenHeight) - area.yMax();
    entry.atlas = entry.block.fillMesh(entry.mesh, {area.x, bottom, area.width, area.height}, 1.0F,
                                       style.textColor);
}

} // namespace zel
