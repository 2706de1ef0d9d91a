#include "zel/desktop/sdl_subsystem.h"

#include "zel/base/format.h"
#include "zel/desktop/device_error.h"

#include <SDL.h>

namespace zel::desktop {

SdlSubsystem::SdlSubsystem(std::uint32_t flag, const char* failure) : m_flag(flag) {
    // SDL would turn an interrupt into an event, which a run without a window never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(flag) != 0) {
        throwSdlError(failure);
    }
}

SdlSubsystem::~SdlSubsystem() {
    SDL_QuitSubSystem(m_flag);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

void throwSdlError(const char* failure) {
    throw DeviceError(formatText("{0} ({1}).", failure, SDL_GetError()));
}

} // namespace zel::desktop
