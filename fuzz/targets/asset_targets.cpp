#include "zel/base/json.h"
#include "zel/platform/assets/asset_source.h"
#include "zel/platform/audio/wav.h"
#include "zel/platform/graphics/textures/image_codec.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/skeleton/skeleton_animation.h"
#include "zel/platform/templates/prefab.h"
#include "zel/platform/templates/scene_asset.h"

#include "fuzz/targets/target.h"
#include "support/recording_backend.h"
#include "support/test_engine.h"
#include "support/test_interface.h"

#include <cmath>

namespace zel::fuzz {
namespace {

/// No time, an ordinary frame, and a long one.
constexpr std::array kFrames{0.0F, test::kFrameSeconds, 0.75F};

/// Keeps a run short. The limit that the game uses differs only in its value.
constexpr std::size_t kMostPixels = std::size_t{256} * 256;

/// An input that is an object of JSON files by path, so that a mutation can reach whatever the
/// first of them refers to. Every ".png" beside them is a small picture.
class InputFiles final : public AssetSource {
public:
    explicit InputFiles(ByteView input) : m_files(Json::parse(asText(input))) {}

    std::optional<Bytes> readFile(std::string_view path) override {
        static const Bytes picture = encodePng(Bitmap(16, 16, {255, 255, 255, 255}));
        if (const Json* const file = m_files.find(path)) {
            return toBytes(file->dump());
        }
        return path.ends_with(".png") ? std::optional(picture) : std::nullopt;
    }

    /// Null when the first file holds no `T`.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> loadFirst() {
        const Json::Object& files = m_files.asObject();
        return files.empty() ? nullptr : load<T>(files.front().key);
    }

private:
    Json m_files;
};

/// Null when the input is refused.
template <class T>
std::shared_ptr<T> loadFrom(ByteView input) {
    std::shared_ptr<T> asset;
    accepts<FormatError>([&] { asset = InputFiles(input).loadFirst<T>(); });
    return asset;
}

void playEveryClip(SkeletonAnimation& player) {
    bool loop = false;
    for (const SkeletonClip& clip : player.skeletonData()->animations()) {
        player.state().setAnimation(clip.name, loop);
        loop = !loop;
        player.state().addAnimation(clip.name, loop, 0.0F);
        for (const float seconds : kFrames) {
            player.advance(seconds);
            static_cast<void>(player.contentToDraw());
        }
    }
}

} // namespace

/// The first file is a template or a scene, which is then built, run and drawn. A component may
/// log that it is set up wrongly; that is no finding.
bool runTemplate(ByteView input) {
    test::TestEngine engine;
    test::RecordingBackend::attach();
    test::useNotoFonts();
    const std::shared_ptr<Asset> asset = loadFrom<Asset>(input);
    if (const auto* const prefab = dynamic_cast<const Prefab*>(asset.get())) {
        if (const Ref<SceneObject> copy = prefab->instantiate()) {
            Prefab::clone(*copy);
        }
    } else if (const auto* const scene = dynamic_cast<const SceneAsset*>(asset.get())) {
        scene->load(LoadSceneMode::Single);
    } else {
        return false;
    }
    for (const float seconds : kFrames) {
        engine.step(seconds);
    }
    return true;
}

bool runSkeleton(ByteView input) {
    const test::TestEngine engine;
    const std::shared_ptr<SkeletonData> data = loadFrom<SkeletonData>(input);
    if (data) {
        const auto player = SceneObject::create("Player")->addComponent<SkeletonAnimation>();
        player->skeletonData(data);
        playEveryClip(*player);
    }
    return data != nullptr;
}

bool runPicture(ByteView input) {
    return accepts<FormatError>([&] {
        const Bitmap picture = decodeImage(input, kMostPixels);
        require(picture.pixels().size() <= kMostPixels, "A picture keeps to the limit.");
    });
}

bool runWav(ByteView input) {
    return accepts<FormatError>([&] {
        const WavInfo sound = readWavInfo(input);
        require(sound.channels > 0 && sound.framesPerSecond > 0, "A sound has a format.");
        require(std::isfinite(sound.seconds) && sound.seconds >= 0.0F, "A sound has a length.");
    });
}

} // namespace zel::fuzz
