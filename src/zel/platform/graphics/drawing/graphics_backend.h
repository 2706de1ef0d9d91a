#pragma once

namespace zel {

class DrawList;

/// Turns draw lists into pixels. Its functions must not change the scene.
///
/// A frame is one pass for each camera, those that draw into a texture first and otherwise by
/// rising depth, and then one pass for the overlay if anything is on it.
class GraphicsBackend {
public:
    GraphicsBackend() = default;
    GraphicsBackend(const GraphicsBackend&) = delete;
    GraphicsBackend& operator=(const GraphicsBackend&) = delete;
    virtual ~GraphicsBackend() = default;

    /// The place to clear the screen, since a frame may have no pass that does.
    virtual void beginFrame() {}
    /// The list, and all that it points at, are valid during the call only.
    virtual void drawPass(const DrawList& list) = 0;
    virtual void endFrame() {}
};

} // namespace zel
