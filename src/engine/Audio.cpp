#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <future>
#include <unordered_map>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace landlord::Audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputs = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 16;
constexpr int kEveryChannel = -1;
/// Below the mixer's maximum, so that a voice, an effect and the music together do not clip.
constexpr float kFullVolume = MIX_MAX_VOLUME * 0.7f;

/// Decoding one takes milliseconds, so it is done on another thread.
using Effect = std::shared_future<Mix_Chunk*>;

struct Mixer {
  enum class Device { Untried, Open, Absent };

  Device device = Device::Untried;
  std::unordered_map<std::string, Effect> effects;
  std::vector<std::string> dueEffects;  ///< To be played as soon as they are decoded.
  Mix_Music* music = nullptr;
  std::string musicName;
  bool musicPaused = false;
  float musicVolume = 1;
  float effectsVolume = 1;
  std::function<void(const std::string&)> listener;
};

Mixer& mixer() {
  static auto* instance = new Mixer;
  return *instance;
}

bool isOpen() {
  return mixer().device == Mixer::Device::Open;
}

void applyVolumes() {
  if (!isOpen()) return;
  Mix_VolumeMusic(static_cast<int>(mixer().musicVolume * kFullVolume));
  Mix_Volume(kEveryChannel, static_cast<int>(mixer().effectsVolume * kFullVolume));
}

void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// ALSA, where SDL uses it, would explain a missing sound card in eight lines of its own.
void silenceAlsa() {
  using SetHandler = int (*)(decltype(&ignoreAlsaError));
  if (void* found = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
    reinterpret_cast<SetHandler>(found)(ignoreAlsaError);
}

/// Opens the device for the first sound.
bool open() {
  if (mixer().device != Mixer::Device::Untried) return isOpen();
  // Else a host that reads no SDL events could no longer be interrupted or terminated.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  silenceAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kOutputs, kBufferSamples, nullptr, 0) != 0) {
    Log::warning("Audio: no sound device ({}); the game runs silent", SDL_GetError());
    mixer().device = Mixer::Device::Absent;
    return false;
  }
  mixer().device = Mixer::Device::Open;
  Mix_Init(MIX_INIT_OGG);  // Here, so that no decoding thread does it.
  Mix_AllocateChannels(kChannels);
  applyVolumes();
  return true;
}

/// Whether there is a file to play and a device to play it.
bool canPlay(const std::string& name) {
  if (Assets::exists(name)) return open();
  Assets::noteMissing(name);
  return false;
}

/// Starts decoding on first use. The device must be open.
const Effect& effect(const std::string& name) {
  const auto [entry, added] = mixer().effects.try_emplace(name);
  if (added)
    entry->second =
        std::async(std::launch::async, [path = Assets::path(name)] { return Mix_LoadWAV(path.c_str()); });
  return entry->second;
}

/// Waits for the decoding.
Mix_Chunk* chunkOf(const std::string& name) {
  Mix_Chunk* chunk = effect(name).get();
  if (!chunk) Assets::noteMissing(name);
  return chunk;
}

/// False while the effect is still being decoded.
bool startEffect(const std::string& name) {
  if (effect(name).wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  Mix_Chunk* chunk = chunkOf(name);
  // When every channel is taken, perhaps by effects that were paused for good, the oldest gives way.
  if (chunk && Mix_PlayChannel(kEveryChannel, chunk, 0) < 0)
    Mix_PlayChannel(Mix_GroupOldest(kEveryChannel), chunk, 0);
  return true;
}

void announce(const std::string& name) {
  if (mixer().listener) mixer().listener(name);
}

}  // namespace

void playMusic(const std::string& name, bool loop) {
  stopMusic();
  mixer().musicName = name;
  announce(name);
  if (!canPlay(name)) return;
  mixer().music = Mix_LoadMUS(Assets::path(name).c_str());
  if (!mixer().music) return Assets::noteMissing(name);
  Mix_PlayMusic(mixer().music, loop ? -1 : 1);
  Mix_ResumeMusic();
}

void stopMusic() {
  if (mixer().music) Mix_FreeMusic(mixer().music);
  mixer().music = nullptr;
  mixer().musicName.clear();
  mixer().musicPaused = false;
}

void pauseMusic() {
  mixer().musicPaused = true;
  if (isOpen()) Mix_PauseMusic();
}

void resumeMusic() {
  mixer().musicPaused = false;
  if (isOpen()) Mix_ResumeMusic();
}

const std::string& currentMusic() {
  return mixer().musicName;
}

bool isMusicPaused() {
  return mixer().musicPaused;
}

void playEffect(const std::string& name) {
  announce(name);
  if (canPlay(name) && !startEffect(name)) mixer().dueEffects.push_back(name);
}

void update() {
  std::erase_if(mixer().dueEffects, startEffect);
}

void pauseAllEffects() {
  mixer().dueEffects.clear();
  if (isOpen()) Mix_Pause(kEveryChannel);
}

void resumeAllEffects() {
  if (isOpen()) Mix_Resume(kEveryChannel);
}

void setMusicVolume(float volume) {
  mixer().musicVolume = std::clamp(volume, 0.0f, 1.0f);
  applyVolumes();
}

float musicVolume() {
  return mixer().musicVolume;
}

void setEffectsVolume(float volume) {
  mixer().effectsVolume = std::clamp(volume, 0.0f, 1.0f);
  applyVolumes();
}

float effectsVolume() {
  return mixer().effectsVolume;
}

float preloadEffect(const std::string& name) {
  constexpr float kBytesPerSecond = kSampleRate * kOutputs * sizeof(int16_t);
  const Mix_Chunk* chunk = canPlay(name) ? chunkOf(name) : nullptr;
  return chunk ? static_cast<float>(chunk->alen) / kBytesPerSecond : 0;
}

void setListener(std::function<void(const std::string&)> listener) {
  mixer().listener = std::move(listener);
}

void shutDown() {
  stopMusic();
  if (!isOpen()) return;
  for (const auto& [name, decoded] : mixer().effects) Mix_FreeChunk(decoded.get());
  mixer().dueEffects.clear();
  mixer().effects.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  mixer().device = Mixer::Device::Untried;
}

}  // namespace landlord::Audio
