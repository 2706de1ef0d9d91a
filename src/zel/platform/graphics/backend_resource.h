#pragma once

#include <cstdint>
#include <memory>

namespace zel {

/// Data of which a graphics back end keeps a copy: a texture or a mesh.
///
/// The copy hangs on the resource itself, so it goes with it and can never be taken for that of a
/// later resource at the same address.
class BackendResource {
public:
    BackendResource(const BackendResource&) = delete;
    BackendResource& operator=(const BackendResource&) = delete;

    /// Rises with every change; a copy made at another revision is out of date. Never 0.
    [[nodiscard]] std::uint64_t revision() const { return m_revision; }

    /// The back end's own. It may be released after the back end has gone.
    [[nodiscard]] std::shared_ptr<void>& backendState() const { return m_backendState; }

protected:
    BackendResource() = default;
    ~BackendResource() = default;

    void markChanged() { ++m_revision; }

private:
    std::uint64_t m_revision = 1;
    mutable std::shared_ptr<void> m_backendState;
};

} // namespace zel
