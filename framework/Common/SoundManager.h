#pragma once

#include "engine/core/data/Resources.h"
#include "framework/Common/SingletonComponent.h"

#include <deque>

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Velmora {

class TargetTracker;

enum class SoundType {
    SE = 0,  ///< An effect.
    BGM = 1, ///< Music, on a looping source.
};

/// Plays clips on a small pool of sources, while the sound switch is on.
///
/// A `musicalScale` is a step of the major scale, 0 to 6, by which the pitch is raised.
class SoundManager : public SingletonComponent<SoundManager> {
public:
    using Clip = Engine::Asset<Engine::AudioClip>;

    enum class AudioType { Vacuumed = 0, Hang = 1, Coin = 2, ChestBoxOpen = 3 };
    enum class Space { TwoD = 0, ThreeD = 1 };

    struct AudioInfo {
        static void Describe(Engine::Fields<AudioInfo>& fields);

        AudioType type = AudioType::Vacuumed;
        Clip clip;
    };

    /// One source of the pool.
    class Audio {
    public:
        Audio(int uniqueId, SoundType type, Engine::Ref<Engine::AudioSource> source)
            : uniqueId(uniqueId), type(type), myAudio(source) {}

        int UniqueId() const { return uniqueId; }
        SoundType Type() const { return type; }
        Engine::AudioSource& MyAudio() const { return *myAudio; }
        /// False when somebody has destroyed its object.
        bool IsAlive() const { return static_cast<bool>(myAudio); }

        void InitSpace(Space space);
        /// Keeps the source at the target from now on.
        void ResistTarget(Engine::SceneObject& target);
        void Stop();

    private:
        int uniqueId;
        SoundType type;
        Engine::Ref<Engine::AudioSource> myAudio;
        Engine::Ref<TargetTracker> tracker;
    };

    static constexpr int NoId = -1;

    static void Describe(Engine::Fields<SoundManager>& fields);

    void OnCreate() override;

    void Play(SoundType soundType, AudioType audioType, int musicalScale, float volume);
    // These return the id of the source, or `NoId` when nothing plays.
    int Play(SoundType soundType, const Clip& clip, Space space, int musicalScale, float volume);
    int Play(SoundType soundType, const Clip& clip, Engine::Ref<Engine::SceneObject> trackingTarget, Space space,
             int musicalScale, float volume);
    /// Of the sources that play that clip, stops the one with that id; for `NoId`, the one that has played longest.
    void Stop(SoundType soundType, std::string_view clipName, int id = NoId);

    /// A source made ready for the clip; null when there is no clip or sound is off.
    Audio* SetUp(SoundType soundType, const Clip& clip, Engine::Ref<Engine::SceneObject> trackingTarget, Space space,
                 int musicalScale);
    bool SetUpThreeDSound(int uniqueId, float dopplerLevel, float spread, float maxDistance);

    /// A new source until the type has its most, then an idle one, then the one that has played least.
    Audio& GetAudio(SoundType soundType);
    /// Null when there is none.
    Audio* GetAudio(int uniqueId);
    bool HasAudio(SoundType soundType) const;

private:
    Audio& CreateNewAudio(SoundType soundType);
    std::vector<Audio*> AudiosOf(SoundType soundType);

    int maxSEAudioCount = 7;
    int maxBGMAudioCount = 5;
    std::deque<Audio> soundList; ///< Indexed by id.
    std::vector<AudioInfo> audioInfoList;
};

} // namespace Velmora
