#pragma once

#include "zel/base/event.h"
#include "zel/base/vector.h"

#include <string_view>

namespace zel {

/// What a finger or the mouse did. Positions are in screen pixels, from the lower left corner.
struct PointerInput {
    enum class Phase : std::uint8_t { Down, Move, Up, Cancel };

    Phase phase = Phase::Move;
    Vector2 position{};
    int pointerId = 0; ///< Tells fingers apart for as long as they are down.
};

enum class EditKey : std::uint8_t { Backspace, Delete, Left, Right, Home, End, Enter };

/// The player's input. The host sends it between frames, and the next frame delivers it, in the
/// same order, before anything else runs.
class Input {
public:
    Input() = delete;

    static void send(const PointerInput& input);
    static void send(EditKey key);
    static void sendText(std::string_view typed);

    /// True while a field takes text, which is when a host shows its keyboard.
    [[nodiscard]] static bool wantsText();

    /// Whether the primary pointer, the one that pressed when no other was down, did so this frame.
    [[nodiscard]] static bool primaryPointerWentDown();

    /// Where it pressed, in the frame of the press; later, where it was last seen.
    [[nodiscard]] static Vector2 primaryPointerPosition();

    [[nodiscard]] static Event<const PointerInput&>& onPointer();
    [[nodiscard]] static Event<EditKey>& onKey();
    [[nodiscard]] static Event<std::string_view>& onText();
};

} // namespace zel
