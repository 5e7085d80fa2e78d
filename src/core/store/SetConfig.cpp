/*
 * Reads and writes the player's options straight through the stored settings, with no copy in
 * memory. Each constant below ties a key to the value used until something is stored, and the
 * SetConfig methods delegate to them. The volume setters also pass the new level on to the audio
 * engine.
 */
#include "core/store/SetConfig.h"

#include "engine/Audio.h"
#include "engine/Settings.h"

namespace landlord {
namespace {

struct Switch {
  bool get() const { return Settings::getBool(key, initial); }
  void set(bool on) const { Settings::setBool(key, on); }

  const char* key;
  bool initial;
};

struct Volume {
  int get() const { return Settings::getInt(key, initial); }
  void set(int volume) const { Settings::setInt(key, volume); }
  // The cast keeps the division in floating point, so that volumes between 0 and the maximum give
  // a fraction.
  float fraction() const { return static_cast<float>(get()) / SetConfig::kMaxVolume; }

  const char* key;
  int initial;
};

// Renaming a key makes the option fall back to its initial value for players who had stored one.
constexpr Switch kNoChat{"ud_set_nochat", false};
constexpr Switch kShock{"ud_set_shock", true};
constexpr Switch kOpenHelp{"ud_is_show_welcome", true};
constexpr Switch kNoSound{"ud_set_nosound", false};
constexpr Switch kReadCard{"ud_set_readcard", true};
constexpr Switch kTipOutCard{"ud_set_tipoutcard", false};
constexpr Volume kMusic{"music_value", 50};
constexpr Volume kEffect{"effect_value", 100};

}  // namespace

SetConfig* SetConfig::getSetConfig() {
  static SetConfig config;
  return &config;
}

bool SetConfig::getNoChat() const {
  return kNoChat.get();
}

void SetConfig::setNoChat(bool on) {
  kNoChat.set(on);
}

bool SetConfig::getShock() const {
  return kShock.get();
}

void SetConfig::setShock(bool on) {
  kShock.set(on);
}

bool SetConfig::getOpenHelp() const {
  return kOpenHelp.get();
}

void SetConfig::setOpenHelp(bool on) {
  kOpenHelp.set(on);
}

bool SetConfig::getNoSound() const {
  return kNoSound.get();
}

void SetConfig::setNoSound(bool on) {
  // Muting overwrites both stored volumes with 0. Switching the flag off does not bring them back;
  // they stay 0 until setMusic and setEffect are called.
  if (on) {
    setMusic(0);
    setEffect(0);
  }
  kNoSound.set(on);
}

bool SetConfig::getReadCard() const {
  return kReadCard.get();
}

void SetConfig::setReadCard(bool on) {
  kReadCard.set(on);
}

bool SetConfig::getTipOutCard() const {
  return kTipOutCard.get();
}

void SetConfig::setTipOutCard(bool on) {
  kTipOutCard.set(on);
}

int SetConfig::getMusic() const {
  return kMusic.get();
}

float SetConfig::getMusicVol() const {
  return kMusic.fraction();
}

void SetConfig::setMusic(int volume) {
  kMusic.set(volume);
  // getMusicVol reads the setting back, so the new volume has to be stored first.
  Audio::setMusicVolume(getMusicVol());
}

int SetConfig::getEffect() const {
  return kEffect.get();
}

float SetConfig::getEffectVol() const {
  return kEffect.fraction();
}

void SetConfig::setEffect(int volume) {
  kEffect.set(volume);
  Audio::setEffectsVolume(getEffectVol());
}

}  // namespace landlord
