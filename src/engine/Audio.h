// One music track and any number of short effects, by packaged name. Without a sound device there is
// one log line and the game runs silent. Game loop only.
#pragma once

#include <functional>
#include <string>

namespace landlord::Audio {

/// Replaces the current track, also a paused one.
void playMusic(const std::string& name, bool loop);
void stopMusic();
void pauseMusic();
void resumeMusic();
/// The track that was started and not stopped, or nothing.
const std::string& currentMusic();
bool isMusicPaused();

/// The first time, it starts once it is decoded: as a rule in the next frame.
void playEffect(const std::string& name);
/// Starts the effects that have been decoded meanwhile. The director calls it every frame.
void update();
/// Pauses the effects that are sounding; later ones play.
void pauseAllEffects();
void resumeAllEffects();

/// Volumes run from 0 to 1.
void setMusicVolume(float volume);
float musicVolume();
void setEffectsVolume(float volume);
float effectsVolume();

/// Decodes a sound ahead of its first use. Its length in seconds; 0 when it cannot be played.
float preloadEffect(const std::string& name);

/// Tells `listener` of every track and effect that starts, with or without a device.
void setListener(std::function<void(const std::string& name)> listener);

/// Frees every sound and closes the device.
void shutDown();

}  // namespace landlord::Audio
