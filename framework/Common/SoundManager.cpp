/*
 * Plays clips through audio sources that are made on demand, kept in `soundList` and used again.
 * `Play` goes through `SetUp`, which checks the sound switch, gets a source from `GetAudio` and
 * gives it the clip, pitch, space and target before anything is heard. The id that comes back lets
 * a caller stop that source or adjust it with `SetUpThreeDSound`. Entries are not removed when a
 * source is destroyed; `AudiosOf` passes over them, so the other ids keep their meaning.
 */
#include "framework/Common/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "framework/Camera/TargetTracker.h"
#include "framework/Common/Config.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Velmora {

namespace {

constexpr std::array MusicalScaleList{0, 2, 4, 5, 7, 9, 11}; ///< Semitones.
constexpr float SemitonesPerOctave = 12;
constexpr float DefaultMaxDistance = 20;
constexpr float HighestDopplerLevel = 5;
constexpr float WidestSpread = 360;

float PitchOf(int musicalScale) {
    // A step outside the scale is brought to its nearest end: -1 plays as 0, and 9 plays as 6.
    const int step = std::clamp(musicalScale, 0, static_cast<int>(MusicalScaleList.size()) - 1);
    // Twelve semitones double the pitch. Step 4 is 7 semitones, so 2^(7/12) gives about 1.5, and
    // step 0 gives 1, the clip's own pitch.
    return std::exp2(static_cast<float>(MusicalScaleList[step]) / SemitonesPerOctave);
}

float PlaybackPosition(const SoundManager::Audio* audio) {
    return audio->MyAudio().PlaybackPosition();
}

} // namespace

void SoundManager::AudioInfo::Describe(Engine::Fields<AudioInfo>& fields) {
    fields.Add("type", &AudioInfo::type).Add("clip", &AudioInfo::clip);
}

void SoundManager::Audio::InitSpace(Space space) {
    myAudio->SetSpatialBlend(space == Space::ThreeD ? 1 : 0);
    // Each 3D play puts these settings back to their defaults, so `SetUpThreeDSound` has to come
    // after `Play`, or its values are overwritten.
    if (space == Space::ThreeD) {
        myAudio->SetDopplerLevel(0);
        myAudio->SetMaxDistance(DefaultMaxDistance);
        myAudio->SetRolloff(Engine::Rolloff::Custom);
    }
}

void SoundManager::Audio::ResistTarget(Engine::SceneObject& target) {
    // The tracker is added the first time a source follows something and is used again after that,
    // so a source that never had a target has none.
    if (!tracker) {
        tracker = myAudio->Owner().AddComponent<TargetTracker>();
    }
    tracker->UpdateTargetInTheMoment(target);
    // `Stop` switches both of these off, so a source that is used again needs both switched on
    // here.
    tracker->UpdateIsTrack(true);
    tracker->SetEnabled(true);
}

void SoundManager::Audio::Stop() {
    myAudio->Stop();
    if (tracker) {
        tracker->UpdateIsTrack(false);
        tracker->SetEnabled(false);
    }
}

void SoundManager::Describe(Engine::Fields<SoundManager>& fields) {
    fields.Add("maxSEAudioCount", &SoundManager::maxSEAudioCount)
        .Add("maxBGMAudioCount", &SoundManager::maxBGMAudioCount)
        .Add("audioInfoList", &SoundManager::audioInfoList);
}

void SoundManager::OnCreate() {
    SingletonComponent::OnCreate();
    SetParent(GameStructureType::Manager);
}

void SoundManager::Play(SoundType soundType, AudioType audioType, int musicalScale, float volume) {
    // The first entry of that type wins, and a type without an entry plays nothing.
    if (const auto info = std::ranges::find(audioInfoList, audioType, &AudioInfo::type); info != audioInfoList.end()) {
        Play(soundType, info->clip, Space::TwoD, musicalScale, volume);
    }
}

int SoundManager::Play(SoundType soundType, const Clip& clip, Space space, int musicalScale, float volume) {
    return Play(soundType, clip, nullptr, space, musicalScale, volume);
}

int SoundManager::Play(SoundType soundType, const Clip& clip, Engine::Ref<Engine::SceneObject> trackingTarget,
                       Space space, int musicalScale, float volume) {
    const Audio* audio = SetUp(soundType, clip, trackingTarget, space, musicalScale);
    if (!audio) {
        return NoId;
    }
    // The clip is passed directly. The one that `SetUp` placed on the source is what `Stop` later
    // compares by name.
    audio->MyAudio().PlayOneShot(clip, volume);
    return audio->UniqueId();
}

void SoundManager::Stop(SoundType soundType, std::string_view clipName, int id) {
    std::vector<Audio*> matches = AudiosOf(soundType);
    std::erase_if(matches, [clipName, id](const Audio* audio) {
        const Engine::AudioSource& source = audio->MyAudio();
        // The playing test comes first, so the clip's name is read only from a source that is
        // playing.
        return !source.IsPlaying() || source.Clip()->Name() != clipName || (id != NoId && id != audio->UniqueId());
    });
    if (!matches.empty()) {
        // With an id at most one match is left, because ids are unique. With `NoId`, of two
        // matches at positions 1.2 and 3.5 the one at 3.5 is stopped and the other plays on.
        std::ranges::max(matches, {}, PlaybackPosition)->Stop();
    }
}

SoundManager::Audio* SoundManager::SetUp(SoundType soundType, const Clip& clip,
                                         Engine::Ref<Engine::SceneObject> trackingTarget, Space space,
                                         int musicalScale) {
    // Checked before a source is fetched, so a play while sound is off neither makes a new source
    // nor takes over a busy one.
    if (!clip || !Config::Instance().CanPlaySound()) {
        return nullptr;
    }
    Audio& audio = GetAudio(soundType);
    audio.MyAudio().SetClip(clip);
    audio.MyAudio().SetPitch(PitchOf(musicalScale));
    audio.InitSpace(space);
    if (trackingTarget) {
        audio.ResistTarget(*trackingTarget);
    }
    return &audio;
}

bool SoundManager::SetUpThreeDSound(int uniqueId, float dopplerLevel, float spread, float maxDistance) {
    // The id from `Play` can be passed on unchecked: `NoId` is negative, finds no source and ends
    // in false.
    const Audio* audio = GetAudio(uniqueId);
    if (!audio) {
        return false;
    }
    Engine::AudioSource& source = audio->MyAudio();
    source.SetDopplerLevel(std::clamp(dopplerLevel, 0.f, HighestDopplerLevel));
    source.SetSpread(std::clamp(spread, 0.f, WidestSpread));
    source.SetMaxDistance(maxDistance);
    source.SetRolloff(Engine::Rolloff::Custom);
    return true;
}

SoundManager::Audio& SoundManager::GetAudio(SoundType soundType) {
    const std::vector<Audio*> pool = AudiosOf(soundType);
    // `AudiosOf` lists only living sources, so a destroyed one makes room for a new one. The test
    // for an empty pool gives a type its first source even when its maximum is set to 0, and so
    // the search below always has something to choose from.
    if (pool.empty() || std::ssize(pool) < (soundType == SoundType::SE ? maxSEAudioCount : maxBGMAudioCount)) {
        return CreateNewAudio(soundType);
    }
    const auto idle = std::ranges::find_if(pool, [](const Audio* audio) { return !audio->MyAudio().IsPlaying(); });
    // A busy source may be taken over here, after which an id from an earlier `Play` refers to the
    // newer sound.
    return idle != pool.end() ? **idle : *std::ranges::min(pool, {}, PlaybackPosition);
}

SoundManager::Audio* SoundManager::GetAudio(int uniqueId) {
    if (uniqueId < 0 || uniqueId >= std::ssize(soundList)) {
        return nullptr;
    }
    // An id that was never given out is turned away quietly above; one whose source has been
    // destroyed is logged.
    if (!soundList[uniqueId].IsAlive()) {
        Engine::Log::Error("error. can't get audio. id:{}", uniqueId);
        return nullptr;
    }
    return &soundList[uniqueId];
}

bool SoundManager::HasAudio(SoundType soundType) const {
    return std::ranges::find(soundList, soundType, &Audio::Type) != soundList.end();
}

SoundManager::Audio& SoundManager::CreateNewAudio(SoundType soundType) {
    Engine::SceneObject& holder = Engine::Scene::Instance().Create(Engine::EnumName(soundType), Owner());
    const auto source = holder.AddComponent<Engine::AudioSource>();
    source->SetLoops(soundType == SoundType::BGM);
    // The size before the insertion becomes the id, so the first source gets 0 and the id equals
    // the index that `GetAudio` looks up. Erasing an entry would break that for those behind it.
    return soundList.emplace_back(static_cast<int>(soundList.size()), soundType, source);
}

std::vector<SoundManager::Audio*> SoundManager::AudiosOf(SoundType soundType) {
    std::vector<Audio*> audios;
    for (Audio& audio : soundList) {
        if (audio.Type() == soundType && audio.IsAlive()) {
            // These pointers outlast later additions, because a deque does not move its elements
            // when it grows at the end.
            audios.push_back(&audio);
        }
    }
    return audios;
}

} // namespace Velmora
