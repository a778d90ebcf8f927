/*
 * Steps sources through time and compares the commands that they leave with the audio system, so
 * no sound is really played.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineFixture.h"

namespace brumvale {
namespace {

using AudioTest = EngineFixture;
using enum SoundCommand::Kind;

// One second long and without a synthesiser, since just its length matters here.
const AudioClip kBeep{"beep", 1, nullptr};

auto Command(SoundCommand::Kind kind, float volume) {
    return testing::AllOf(testing::Field(&SoundCommand::kind, kind), testing::Field(&SoundCommand::volume, volume));
}

TEST_F(AudioTest, ASoundEndsWithItsClipAndALoopWithItsObject) {
    auto& source = Spawn().Add<AudioSource>(kBeep);
    source.PlayOnce(kBeep);
    Advance(0.9f);
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.volume = 0.5f;
    source.Play();
    Advance(5);
    source.Owner().SetActive(false);
    source.Play();
    // The sound that ran out sends no Stop, and Play on an inactive object sends nothing.
    EXPECT_THAT(Audio::Current().TakeCommands(),
                testing::ElementsAre(Command(Play, 1), Command(Play, 0.5f), Command(Stop, 0)));
}

TEST_F(AudioTest, APlayingSoundFollowsItsVolumeAndTheListener) {
    Audio::Current().listener = Spawn("Ear", {5, 0, 0});
    auto& source = Spawn().Add<AudioSource>(kBeep);
    source.range = 10;
    source.Play();
    Step();
    Audio::Current().listener->SetPosition({});
    Step();
    source.volume = 0;
    Step(2);
    // At 5 of a range of 10 the volume is a half, at the listener's own place it is full. The last
    // of the steps changes nothing and so sends nothing.
    EXPECT_THAT(Audio::Current().TakeCommands(),
                testing::ElementsAre(Command(Play, 0.5f), Command(SetVolume, 1), Command(SetVolume, 0)));
}

}  // namespace
}  // namespace brumvale
