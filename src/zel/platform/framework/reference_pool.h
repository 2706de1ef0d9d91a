#pragma once

#include "zel/base/ref.h"
#include "zel/base/type_key.h"

#include <memory>

namespace zel {

/// A record that is reused rather than freed. It keeps its address for as long as the engine runs.
class IReference : public Tracked {
public:
    /// Makes the record fit for its next use. Handles to it are still true while this runs.
    virtual void Clear() = 0;

    /// False from the moment its release begins.
    [[nodiscard]] bool isInUse() const { return m_isInUse; }

private:
    friend class ReferencePool;

    struct Shelf;

    Shelf* m_shelf = nullptr;
    bool m_isInUse = false;
};

/// Hands out records by type, and takes them back.
class ReferencePool {
public:
    /// A released record, or else a new one.
    template <class Record>
    [[nodiscard]] static Ref<Record> acquire() {
        constexpr Make make = []() -> std::unique_ptr<IReference> {
            return std::make_unique<Record>();
        };
        return static_cast<Record&>(acquire(TypeKey::of<Record>(), make));
    }

    /// Clears the record, and then turns its handles false. Throws `InvalidOperationError` for one
    /// that has been released already, or that did not come from here.
    static void release(IReference& record);

    template <class Record>
    [[nodiscard]] static int usingCount() {
        return countsOf(TypeKey::of<Record>()).inUse;
    }

    template <class Record>
    [[nodiscard]] static int unusedCount() {
        return countsOf(TypeKey::of<Record>()).unused;
    }

    /// The records of all types that are out of the pool.
    [[nodiscard]] static int usingCount();

private:
    using Make = std::unique_ptr<IReference> (*)();

    struct Counts {
        int inUse = 0;
        int unused = 0;
    };

    struct Shelves;

    static Shelves& shelves();
    static IReference& acquire(TypeKey type, Make make);
    static Counts countsOf(TypeKey type);
};

} // namespace zel
