// The player's options. They live in the stored settings, so a change is kept and seen at once.
#pragma once

namespace landlord {

class SetConfig {
 public:
  static constexpr int kMaxVolume = 100;

  static SetConfig* getSetConfig();

  bool getNoChat() const;
  void setNoChat(bool on);

  /// Vibration.
  bool getShock() const;
  void setShock(bool on);

  bool getOpenHelp() const;
  void setOpenHelp(bool on);

  bool getNoSound() const;
  /// On also sets both volumes to 0; off leaves them.
  void setNoSound(bool on);

  /// The voices that name the cards played.
  bool getReadCard() const;
  void setReadCard(bool on);

  bool getTipOutCard() const;
  void setTipOutCard(bool on);

  /// Volumes from 0 to kMaxVolume, read as they are stored; the engine and the settings' slider keep what
  /// they apply within that range. The setters also apply them.
  int getMusic() const;
  void setMusic(int volume);
  int getEffect() const;
  void setEffect(int volume);

  /// The volumes from 0 to 1.
  float getMusicVol() const;
  float getEffectVol() const;
};

}  // namespace landlord
