#pragma once

#include <cstdint>

namespace zel {

/// What handles look at to learn whether their object still stands. Cells outlive their objects.
/// Each counter is even while its span lasts, odd after it, and only ever rises.
struct GenerationCell {
    std::uint32_t generation = 0;
    std::uint32_t activation = 0;
};

/// The base of everything that a `Ref` or a `Life` can point at. Main thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    [[nodiscard]] const GenerationCell& generationCell() const { return cell(); }

    /// True between the object's destruction or release and the freeing or reuse of its memory.
    [[nodiscard]] bool isExpired() const { return (cell().generation & 1U) != 0; }

protected:
    /// Takes the cell of the slot that the object was made in, or one from the store of cells.
    Tracked();

    /// Makes every `Ref` and `Life` of the object false, those made from now on included.
    void expireHandles() { cell().generation |= 1U; }

    /// Starts the next generation of a reused object. Earlier handles stay false.
    void renewHandles() { cell().generation = (cell().generation | 1U) + 1; }

    /// Starts an activation of a pooled scene object; the `Life`s of earlier ones are false.
    /// An object that never calls this has one activation, from its construction.
    void beginActivation() { cell().activation = (cell().activation | 1U) + 1; }

    /// Makes every `Life` of the object false, until the next activation. `Ref`s stay true.
    void endActivation() { cell().activation |= 1U; }

private:
    /// Set in `m_cellBits` for a cell that its slot keeps, which the store must not take back.
    static constexpr std::uintptr_t kSlotCell = 1;

    [[nodiscard]] GenerationCell& cell() const {
        return *reinterpret_cast<GenerationCell*>(m_cellBits & ~kSlotCell);
    }

    std::uintptr_t m_cellBits;
};

/// The untyped part of a handle: a cell, and the generation that was seen in it.
class Watch {
public:
    Watch() = default;
    explicit Watch(const GenerationCell& cell)
        : m_cell(&cell), m_generation(cell.generation & ~1U) {}

    [[nodiscard]] bool isAlive() const {
        return m_cell != nullptr && m_cell->generation == m_generation;
    }

    /// True when it watched an object and that object is gone.
    [[nodiscard]] bool isStale() const {
        return m_cell != nullptr && m_cell->generation != m_generation;
    }

    [[nodiscard]] const GenerationCell* cell() const { return m_cell; }

    friend bool operator==(const Watch&, const Watch&) = default;

private:
    const GenerationCell* m_cell = nullptr;
    std::uint32_t m_generation = 0;
};

} // namespace zel
