#pragma once

#include "zel/base/bytes.h"

namespace zel {

/// Native code that was mapped into the process, and stays there until the process ends.
class SharedObject {
public:
    /// Maps exactly these bytes and runs their static initialisers. They never touch the disk, so
    /// nothing can change them between a check and their use. Equal bytes give the same object.
    /// Throws `BadModuleError` when the system refuses them.
    [[nodiscard]] static SharedObject load(ByteView image);

    /// Null when it exports no such function.
    template <class Function>
    [[nodiscard]] Function* findFunction(const char* name) const {
        return reinterpret_cast<Function*>(findSymbol(name));
    }

    bool operator==(const SharedObject&) const = default;

private:
    explicit SharedObject(void* handle) : m_handle(handle) {}

    [[nodiscard]] void* findSymbol(const char* name) const;

    void* m_handle;
};

} // namespace zel
