// The table's voices and the short effects of the whole game. A voice is a man's or a woman's, by the head
// of the player on `chair` (the server's number). The screens play their music themselves.
#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <string_view>

#include "core/util/Duration.h"

namespace landlord {

struct CARD_SUIT;

class GameSound {
 public:
  static GameSound* getGameSound();

  void playJiaoDiZhu(int chair);
  void playBujiao(int chair);
  void playQiangDiZhu(int chair);
  void playBuQiang(int chair);
  void playJiaBei(int chair) { playVoice(chair, "jiabei"); }
  void playBuJiaBei(int chair) { playVoice(chair, "bujiabei"); }
  void playMingPai(int chair) { playVoice(chair, "mingpai"); }
  void playLeft2Card(int chair) { playVoice(chair, "liangzhang"); }
  void playLeft1Card(int chair);
  void playBuChu(int chair);
  /// Speaks a chat line that is one of the quick-chat phrases.
  void playDuanYu(std::string_view text, int chair);
  /// Names a play, and follows rockets, bombs, straights and planes with their effect.
  void playOutCard(int chair, const CARD_SUIT& play);

  void playClick() { playEffect("sound/click.ogg"); }
  void playFaiPai() { playNamed(kDeal); }
  /// A whole deal: one `playFaiPai` for each card of a hand.
  void playFaPaiEx();
  void playAlarm() { playEffect("sound/alarm.ogg"); }
  void playAddGold() { playEffect("sound/add.ogg"); }
  void playRocket() { playNamed(kRocket); }
  void playBombEffect() { playNamed(kBomb); }
  void playShunEffect() { playNamed(kShun); }
  void playResult(bool won) { playEffect(won ? "sound/Complete.ogg" : "sound/Failed.ogg"); }

  /// Plays a file, unless effects are off.
  void playEffect(const std::string& path);

  /// Sounds that fall due while effects are off are dropped. With `seconds` above 0 they come back by
  /// themselves, as a Duration of that many seconds runs out.
  void setIsPlayEffect(bool allowed, float seconds);

  /// Drops the effects that still wait: the one that follows a voice, or the rest of a deal.
  void stopSoundReq() { _chain.end(); }

  /// Every frame.
  void update();

 private:
  // Effects by name, without the extension that every sound file has.
  static constexpr char kDeal[] = "sound/fapai", kRocket[] = "sound/rocket", kBomb[] = "sound/bomb",
                        kShun[] = "sound/shun", kPlane[] = "sound/feiji";

  /// How a play sounds: a voice (none when empty), and perhaps an effect some time after it.
  struct PlaySound {
    std::string voice;
    const char* effect = nullptr;
    std::chrono::milliseconds delay{};
  };

  /// One entry of the timed chain: a sound's name, and how long the chain waits after it starts.
  struct SoundPair {
    std::string name;
    std::chrono::microseconds delay{};
  };

  /// The timed chain: each entry starts when the one before it has waited its delay.
  class SoundReq {
   public:
    /// Ends the chain. The entries then added are effects when `chair` is -1, else voices of that chair's
    /// player.
    void begin(int chair);
    void add(std::string name, std::chrono::microseconds delay);
    /// Sets the chain going with its first entry, whose delay starts now, and gives that entry.
    SoundPair start();
    /// Gives in `next` the entry that is due now, if one is. A chain whose last delay has passed ends.
    bool update(SoundPair& next);
    /// Drops every entry: the chain is idle.
    void end();
    int chair() const { return _chair; }

   private:
    int _chair = -1;
    std::deque<SoundPair> _entries;
    bool _running = false;
    std::chrono::microseconds _started{}, _delay{};
  };

  static PlaySound soundOf(const CARD_SUIT& play);
  static const char* getHouzhui() { return ".ogg"; }
  /// Starts the path of a voice with the folder of the player on `chair`.
  void prePlay(int chair);
  /// Ends the path with a file's name and plays it.
  void playFile(std::string_view name);
  void playVoice(int chair, std::string_view name);
  void playNamed(std::string_view name) { playEffect(std::string(name) + getHouzhui()); }

  SoundReq _chain;
  bool _effectsAllowed = true;
  std::string _path;
  Duration _mute;
};

}  // namespace landlord
