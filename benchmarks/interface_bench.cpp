/*
 * Times the interface on a menu of a hundred outlined labels: a frame in which one text changes,
 * with and without a recording backend, and a tap of a finger. Both build a fresh menu and do
 * their work once untimed before measuring.
 */
#include "zel/base/format.h"
#include "zel/platform/ui/canvas.h"
#include "zel/platform/ui/graphics/image.h"
#include "zel/platform/ui/graphics/outline.h"
#include "zel/platform/ui/graphics/text.h"

#include "support/allocations.h"
#include "support/recording_backend.h"
#include "support/test_interface.h"

namespace zel::bench {
namespace {

constexpr int kRowCount = 100;

/// A hundred rows, each an image with an outlined label.
struct Menu {
    Menu() {
        test::useNotoFonts();
        SceneObject& root = test::addCanvas()->sceneObject();
        for (int row = 0; row < kRowCount; ++row) {
            const Rect area{0.0F, static_cast<float>(row) * 19.0F, 1080.0F, 19.0F};
            SceneObject& back = test::addImage(root, "row", area)->sceneObject();
            // Overwritten in each round, so it ends up as the last row's label, the one that
            // runFrames changes.
            label = test::addElement(back, "label", {0, 0, 1080, 19})->addComponent<Text>();
            label->sceneObject().addComponent<Outline>();
            // Holds all the characters that runFrames shows later, so no timed frame brings in a
            // new one.
            label->text("正在下载 0123456789%");
        }
    }

    test::TestEngine engine;
    Ref<Text> label;
};

/// A frame in which one label changes.
void runFrames(benchmark::State& state, bool isDrawn) {
    Menu menu;
    if (isDrawn) {
        test::RecordingBackend::attach();
    }
    std::string text;
    int percent = 0;
    const auto frame = [&] {
        text.clear();
        // The number runs from 1 to 99 and then 0, so the text differs from that of the frame
        // before.
        appendFormatted(text, "正在下载 {0}%", ++percent % 100);
        menu.label->text(text);
        menu.engine.step();
    };
    frame();
    measure(state, frame);
}

void tap(benchmark::State& state) {
    Menu menu;
    test::Finger finger(menu.engine);
    finger.tap({500, 500});
    measure(state, [&] { finger.tap({500, 500}); });
}

BENCHMARK_CAPTURE(runFrames, undrawn, false)->Name("Interface/Undrawn");
BENCHMARK_CAPTURE(runFrames, drawn, true)->Name("Interface/Drawn");
BENCHMARK(tap)->Name("Interface/Tap");

} // namespace
} // namespace zel::bench
