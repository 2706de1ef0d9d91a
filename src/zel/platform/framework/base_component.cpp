#include "zel/platform/framework/base_component.h"

#include "zel/platform/engine/host.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {

void BaseComponent::savedFields(SavedFields& fields) {
    fields("editorResourceMode", m_wantsEditorResourceMode);
}

bool BaseComponent::editorResourceMode() const {
    return m_wantsEditorResourceMode && Host::current().isEditor;
}

} // namespace zel
