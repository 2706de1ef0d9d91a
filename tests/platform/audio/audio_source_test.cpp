/*
 * Checks how the length of a WAV file is read from its bytes and how an audio source moves through
 * its clip. The fixture gives one source a silent clip of 1 s. The tests step the engine by hand
 * and look at the voices the source reports, so the expected positions are plain sums of those
 * steps.
 */
#include "zel/platform/audio/audio_source.h"

#include "zel/platform/audio/audio_clip.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/scene/scene_object.h"

#include "support/test_engine.h"
#include "support/test_wav.h"

#include <gmock/gmock.h>

namespace zel {
namespace {

using namespace testing;

TEST(Wav, SkipsUnknownChunksAndSurvivesEveryTruncation) {
    std::string file = test::silentWav(0.5F);
    // The chunk size of 3 is odd and is followed by a pad byte, so a reader that skips 3 bytes
    // instead of 4 loses its place.
    file.insert(12, std::string("LIST\3\0\0\0abc\0", 12));
    EXPECT_EQ(readWavInfo(asBytes(file)).seconds, 0.5F);

    const std::size_t headerSize = file.size() - 512;
    for (std::size_t size = 0; size < headerSize; ++size) {
        EXPECT_THROW((void)readWavInfo(toBytes(file.substr(0, size))), FormatError) << size;
    }
    // Half a second takes 512 bytes of samples here, so a file cut after 256 of them counts as
    // 0.25 s.
    EXPECT_EQ(readWavInfo(toBytes(file.substr(0, headerSize + 256))).seconds, 0.25F);
    file.replace(16, 4, "\xff\xff\xff\xff");
    EXPECT_THROW((void)readWavInfo(asBytes(file)), FormatError);
}

class AudioSources : public Test {
protected:
    AudioSources() { source->clip(std::make_shared<AudioClip>(toBytes(test::silentWav(1.0F)))); }

    static std::vector<AudioVoice> voices() {
        std::vector<AudioVoice> audible;
        AudioSource::collectVoices(audible);
        return audible;
    }

    test::TestEngine engine;
    Ref<AudioSource> source = SceneObject::create()->addComponent<AudioSource>();
};

TEST_F(AudioSources, PlayThroughTheirDelayAndClipOnUnscaledTime) {
    Time::timeScale(0.0F);
    source->playDelayed(0.5F);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_THAT(voices(), IsEmpty());
    engine.step(1.25F);
    ASSERT_THAT(voices(), ElementsAre(Field(&AudioVoice::position, 0.75F)));
    const std::uint64_t firstPlay = voices().front().playId;
    // 0.75 + 0.25 reaches the end at 1 s, so looping switched on afterwards comes too late to keep
    // the source playing.
    engine.step(0.25F);
    source->loop(true);
    EXPECT_FALSE(source->isPlaying());

    source->play();
    EXPECT_THAT(voices(), ElementsAre(Field(&AudioVoice::playId, Ne(firstPlay))));
    source->sceneObject().destroyImmediate();
    EXPECT_THAT(voices(), IsEmpty());
}

TEST_F(AudioSources, FinishTheirPassWhenTheyStopLooping) {
    source->loop(true);
    source->play();
    // This leaves the source 0.25 s into its fourth pass; the steps below take it to 0.75 s and
    // then to the end.
    engine.step(3.25F);
    source->loop(false);
    engine.step(0.5F);
    EXPECT_TRUE(source->isPlaying());
    engine.step(0.25F);
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
} // namespace zel
