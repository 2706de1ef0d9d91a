/*
 * Turns SDL's events into the engine's input once per pump. What the game asks for, text input and
 * a lit screen, is passed to SDL first; then the host's size is refreshed, and last the queued
 * events are delivered. The left mouse button acts as a single finger, editing keys and typed text
 * travel separately, and other events are dropped.
 */
#include "zel/base/numbers.h"
#include "zel/desktop/gl/gl_context.h"
#include "zel/desktop/window.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/input/input.h"

#include <SDL.h>

#include <algorithm>

namespace zel::desktop {
namespace {

using Phase = PointerInput::Phase;

/// Events count the window's units from its top left corner.
void sendPointer(SDL_Window& window, Phase phase, int x, int y) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&window, &width, &height);
    const Vector2 pixels(Host::current().screenWidth, Host::current().screenHeight);
    // At least 1, because the position is divided by it.
    const Vector2 units(std::max(width, 1), std::max(height, 1));
    // Flips y to count from the bottom, aims at the middle of the unit and scales to pixels. In a
    // window of 540 by 960 units with a screen of 1080 by 1920, the top left unit (0, 0) becomes
    // (0.5, 959.5) and then (1, 1919).
    Input::send({phase, Vector2(toFloat(x) + 0.5F, toFloat(height - y) - 0.5F) * pixels / units});
}

// Only keys that edit are mapped. Characters arrive as `SDL_TEXTINPUT`, so sending them from here
// too would type them twice.
std::optional<EditKey> editKeyOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_BACKSPACE:
        return EditKey::Backspace;
    case SDLK_DELETE:
        return EditKey::Delete;
    case SDLK_LEFT:
        return EditKey::Left;
    case SDLK_RIGHT:
        return EditKey::Right;
    case SDLK_HOME:
        return EditKey::Home;
    case SDLK_END:
        return EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return EditKey::Enter;
    default:
        return std::nullopt;
    }
}

void deliver(SDL_Window& window, const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        Host::current().isQuitRequested = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const Phase phase = event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up;
            sendPointer(window, phase, event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        // A finger does not hover.
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0) {
            sendPointer(window, Phase::Move, event.motion.x, event.motion.y);
        }
        break;
    case SDL_KEYDOWN:
        // SDL repeats this event while a key is held, so holding Backspace keeps deleting.
        if (const std::optional<EditKey> key = editKeyOf(event.key.keysym.sym)) {
            Input::send(*key);
        }
        break;
    case SDL_TEXTINPUT:
        Input::sendText(event.text.text);
        break;
    default:
        break;
    }
}

void followGameWishes() {
    // SDL is told only when the wish and its state differ, so text input is not restarted on every
    // frame.
    if (Input::wantsText() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Input::wantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    Host::current().keepsScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

} // namespace

void Window::pumpEvents() {
    followGameWishes();
    // Gathers pending events, and with them any resize, before the size is read. The host's size
    // must be current before delivery, because `sendPointer` scales by it.
    SDL_PumpEvents();
    if (!m_settings.isOffscreen) {
        // Skipped offscreen, where it would overwrite a size set on the host with the one from the
        // settings.
        reportSize();
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        deliver(m_context->window(), event);
    }
}

} // namespace zel::desktop
