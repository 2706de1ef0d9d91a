/*
 * Drives the desktop window and sound output through SDL, picking SDL's drivers with environment
 * variables so that no screen or loudspeaker is needed. A driver is chosen before the window or
 * sound output is constructed, and the variable goes back to its old value at the end of its
 * scope. Window tests push SDL events or read back a saved frame, while sound tests look at logged
 * warnings or at the raw samples written to a file.
 */
#include "zel/desktop/device_error.h"
#include "zel/desktop/sound_output.h"
#include "zel/platform/graphics/renderers/sprite_renderer.h"
#include "zel/platform/graphics/textures/image_codec.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/storage/files.h"
#include "zel/platform/ui/canvas.h"
#include "zel/platform/ui/controls/input_field.h"
#include "zel/platform/ui/graphics/image.h"
#include "zel/services/audio/audio_mgr.h"

#include "desktop/picture.h"
#include "support/memory_resources.h"
#include "support/test_interface.h"
#include "support/test_wav.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace zel::test {
namespace {

using namespace testing;
using desktop::Window;

/// Sets an environment variable, or with null removes it, until it goes.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_name(name) {
        // The old value is copied into a string because a later setenv or unsetenv may invalidate
        // the pointer that getenv returned.
        if (const char* const old = std::getenv(name)) {
            m_old = old;
        }
        assign(value);
    }
    ~ScopedVariable() { assign(m_old ? m_old->c_str() : nullptr); }

private:
    void assign(const char* value) { value ? setenv(m_name, value, 1) : unsetenv(m_name); }

    // Only the pointer is kept, so the name has to outlive this object; the tests pass literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

// A failed assertion returns from this helper alone, so the calling test carries on. SDL returns 1
// for a queued event, 0 for a filtered one and a negative number on error.
void push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

TEST(WindowTest, SaysWhatIsMissing) {
    const auto open = [] { const Window window; };
    const ScopedVariable noX("DISPLAY", nullptr);
    // Wayland clients fall back to a default socket name when the variable is unset, so it names a
    // socket that does not exist instead of being removed.
    const ScopedVariable noWayland("WAYLAND_DISPLAY", "absent");
    for (const auto& [driver, message] :
         {std::pair<const char*, const char*>(nullptr, "no display"),
          {"x11", "no display"},
          {"dummy", "OpenGL ES 3.0"}}) {
        const ScopedVariable chosen("SDL_VIDEODRIVER", driver);
        EXPECT_THAT(open, ThrowsMessage<desktop::DeviceError>(HasSubstr(message)));
    }
    // While this window lives, opening another one must throw, whatever the driver.
    const Window first({.isOffscreen = true});
    EXPECT_THROW(open(), InvalidOperationError);
}

TEST(WindowTest, TheMouseIsAFingerAndTheKeyboardTypes) {
    const ScopedVariable unseen("SDL_VIDEODRIVER", "offscreen");
    TestEngine engine;
    Window window({.width = 100, .height = 200});
    window.attach();
    InputField& field = *addImage(addCanvas()->sceneObject(), "field", {0, 0, 100, 50})
                             ->sceneObject()
                             .addComponent<InputField>();
    // Events are pumped before the step so that the engine sees them in the same frame.
    const auto runFrame = [&] {
        window.pumpEvents();
        engine.step();
        window.present();
    };
    const auto click = [&](Uint8 button, int y) {
        // Press and release are both queued before one frame runs, so a click shorter than a frame
        // has to count.
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            push({.button = {.type = type, .button = button, .x = 50, .y = y}});
        }
        runFrame();
    };
    // SDL counts y downwards from the top and the interface upwards from the bottom. The field's
    // 50 rows in a window 200 high are therefore SDL's rows 150 to 199: row 149 just misses, and
    // row 150 is the first to hit.
    click(SDL_BUTTON_LEFT, 149);
    click(SDL_BUTTON_RIGHT, 150);
    EXPECT_FALSE(field.isFocused());
    click(SDL_BUTTON_LEFT, 150);
    // Backspace has to remove one whole character, here the last one with its three UTF-8 bytes,
    // and leave the two-byte é intact.
    push({.text = {.type = SDL_TEXTINPUT, .text = "né闪"}});
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}});
    push({.type = SDL_QUIT});
    runFrame();
    EXPECT_EQ(field.text(), "né");
    EXPECT_TRUE(SDL_IsTextInputActive());
    EXPECT_TRUE(engine.host().isQuitRequested);
    EXPECT_THAT(engine.errors(), IsEmpty());
}

TEST(WindowTest, AssetsOutliveAWindowAndShowInTheNextAtItsSize) {
    TestEngine engine;
    // The scene and its texture are made before any window exists, and both passes of the loop
    // draw the same ones.
    SceneObject::create()->addComponent<Camera>()->transform().position({0, 0, -1});
    SceneObject::create()->addComponent<SpriteRenderer>()->sprite =
        Sprite::create(stripOf({kRed}, 1), {0, 0}, 0.1F);
    for (const int side : {16, 32}) {
        Window window({.width = 8, .height = 8, .isOffscreen = true});
        window.attach();
        // The frame follows the host's screen size and not the window's 8 by 8. The sprite's lower
        // left corner sits at the centre of the view, so at side 16 red fills 8 by 8 pixels from
        // (8, 8).
        engine.host().screenWidth = engine.host().screenHeight = side;
        engine.step();
        window.saveFrame(engine.folder().path("frame.png"));
        const Bitmap saved = decodeImage(files::read(engine.folder().path("frame.png")));
        EXPECT_THAT(patchOf(saved, kRed).bounds, FieldsAre(side / 2, side / 2, side / 2, side / 2));
    }
    // No window is left here, and a step without one must not log an error.
    engine.step();
    EXPECT_THAT(engine.errors(), IsEmpty());
}

TEST(SoundOutputTest, WithoutADeviceItWarnsAndTheGameGoesOn) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "absent");
    // The engine comes before the sound output so that it can collect the warning. ElementsAre
    // also demands that the warning is the only one.
    TestEngine engine;
    desktop::SoundOutput sound;
    sound.update();
    EXPECT_FALSE(sound.hasDevice());
    EXPECT_THAT(engine.messages(LogLevel::Warning), ElementsAre(HasSubstr("no sound device")));
}

TEST(SoundOutputTest, SoundsReachTheDeviceAtTheirVolume) {
    TestEngine engine;
    const std::string recording = engine.folder().path("sound.raw");
    const ScopedVariable driver("SDL_AUDIODRIVER", "disk");
    const ScopedVariable file("SDL_DISKAUDIOFILE", recording.c_str());
    desktop::SoundOutput sound;
    ASSERT_TRUE(sound.hasDevice());

    // The device runs on its own clock, so this waits until its latest sample is at the level.
    const auto reaches = [&](float level) {
        engine.step();
        sound.update();
        // Waits at least 20 seconds, 4000 times 5 ms, before giving up. The sounds hold a constant
        // level, so the last 16-bit sample in the file is enough to tell the mix.
        for (int wait = 0; wait < 4000; ++wait, SDL_Delay(5)) {
            const Bytes written = files::read(recording);
            std::int16_t latest = 0;
            if (written.size() >= sizeof latest) {
                std::memcpy(&latest, &written[written.size() - sizeof latest], sizeof latest);
            }
            if (std::abs(toFloat(latest) / 32768.0F - level) < 0.005F) {
                return true;
            }
        }
        return false;
    };
    addAsset("Assets/hum.wav", steadyWav(0.5F, 0.5F));
    addAsset("Assets/shot.wav", steadyWav(30.0F, 0.25F));
    AudioMgr& audio = AudioMgr::Instance();
    engine.step();

    audio.setAcousticsVolume(0.5F);
    // The shot's level 0.25 is scaled by the group volume 0.5 and its own volume 0.5, which gives
    // 0.0625. Music is added on top of that, for 0.5625 in all.
    audio.playAcoustics("Assets/shot.wav", false, 0.0F, 0.5F);
    EXPECT_TRUE(reaches(0.25F * 0.25F));
    // The hum lasts half a second, so it has to loop to keep its level for longer.
    audio.playMusic("Assets/hum.wav", true, 0.0F);
    EXPECT_TRUE(reaches(0.25F * 0.25F + 0.5F));
    audio.stopAllAcoustics();
    audio.setMusciVolume(0.75F);
    EXPECT_TRUE(reaches(0.5F * 0.75F));
    audio.stopMusic();
    EXPECT_TRUE(reaches(0.0F));
}

} // namespace
} // namespace zel::test
