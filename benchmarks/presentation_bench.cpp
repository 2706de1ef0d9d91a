#include "zel/base/numbers.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/text/font.h"
#include "zel/presentation/atlas/texture_2d_array_atlas_manager.h"
#include "zel/presentation/digits/digit_atlas.h"
#include "zel/presentation/digits/gpu_floating_digits_anim.h"

#include "support/allocations.h"
#include "support/recording_backend.h"
#include "support/test_actors.h"
#include "support/test_engine.h"
#include "support/test_interface.h"

namespace zel::bench {
namespace {

void addMainCamera() {
    SceneObject::create("Camera")->addComponent<Camera>()->isMain = true;
}

/// One frame with a full pool of ten-glyph texts, a tenth of which are evicted by new ones.
void Digits(benchmark::State& state) {
    test::TestEngine engine;
    const auto backend = test::RecordingBackend::attach();
    test::useNotoFonts();
    addMainCamera();
    const Ref<SceneObject> object = SceneObject::create("Digits");
    object->setActive(false);
    const auto digits = object->addComponent<GpuFloatingDigitsAnim>();
    digits->MaxTextGroups = static_cast<int>(state.range(0));
    useGeneratedAtlas(*digits, Font::defaultFont());
    object->setActive(true);

    const auto frame = [&] {
        for (int index = 0; index < digits->MaxTextGroups / 10; ++index) {
            digits->Spawn(GpuFloatingDigitsAnim::FloatingTextType::CriticalDamage,
                          {toFloat(index), 0.0F, 0.0F}, "1234567.8K");
        }
        engine.step();
    };
    for (int warmUp = 0; warmUp < 20; ++warmUp) {
        frame();
    }
    measure(state, frame);
    state.counters["draws"] = backend->drawCount();
}
BENCHMARK(Digits)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// Actors of eight kinds, each kind with a texture of its own, at all points of their walk.
void addWalkingActors(int count) {
    Texture2DArrayAtlasManager::InitializeIfNeeded();
    std::array<std::shared_ptr<SpriteAnimationSet>, 8> kinds;
    for (std::shared_ptr<SpriteAnimationSet>& set : kinds) {
        set = std::make_shared<SpriteAnimationSet>();
        set->clips = {test::makeClip("walk", 8)};
    }
    const test::ActorFactory actors;
    for (int index = 0; index < count; ++index) {
        actors.add(kinds[index % kinds.size()])->Play("walk", toFloat(index) * 0.013F);
    }
}

void measureActorFrames(benchmark::State& state, test::TestEngine& engine) {
    addMainCamera();
    addWalkingActors(static_cast<int>(state.range(0)));
    BattleTime::battleStart();
    const auto frame = [&] {
        BattleTime::updateTime();
        engine.step();
    };
    for (int warmUp = 0; warmUp < 64; ++warmUp) {
        frame();
    }
    measure(state, frame);
}

/// One frame of animated actors, up to the finished draw list.
void Actors(benchmark::State& state) {
    test::TestEngine engine;
    const auto backend = test::RecordingBackend::attach();
    measureActorFrames(state, engine);
    state.counters["draws"] = backend->drawCount();
}
BENCHMARK(Actors)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

/// The animation alone, as in a run without a GPU.
void ActorsUndrawn(benchmark::State& state) {
    test::TestEngine engine;
    measureActorFrames(state, engine);
}
BENCHMARK(ActorsUndrawn)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zel::bench
