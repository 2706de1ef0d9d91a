#pragma once

#include "zel/platform/framework/framework_component.h"

namespace zel {

class IResourceManager;
class SavedFields;

/// The root of the application framework, with the slot for the resource manager.
class BaseComponent final : public FrameworkComponent {
public:
    void savedFields(SavedFields& fields);

    /// The manager that the resource component sets up and passes every call on to.
    [[nodiscard]] const Ref<IResourceManager>& customResourceManager() const { return m_manager; }
    void customResourceManager(const Ref<IResourceManager>& manager) { m_manager = manager; }

    /// In this mode the manager is initialised, but gets neither a resource mode nor a pool.
    /// It holds only while the host says that it is the editor.
    [[nodiscard]] bool editorResourceMode() const;

private:
    Ref<IResourceManager> m_manager;
    bool m_wantsEditorResourceMode = false;
};

} // namespace zel
