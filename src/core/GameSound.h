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
  void playFaiPai() { playEffect(kDeal); }
  /// A whole deal: one `playFaiPai` for each card of a hand.
  void playFaPaiEx();
  void playAlarm() { playEffect("sound/alarm.ogg"); }
  void playAddGold() { playEffect("sound/add.ogg"); }
  void playRocket() { playEffect(kRocket); }
  void playBombEffect() { playEffect(kBomb); }
  void playShunEffect() { playEffect(kShun); }
  void playResult(bool won) { playEffect(won ? "sound/Complete.ogg" : "sound/Failed.ogg"); }

  /// Plays a file, unless effects are off.
  void playEffect(const std::string& path);

  /// Sounds that fall due while effects are off are dropped. With `seconds` above 0 they come back by
  /// themselves, as a Duration of that many seconds runs out.
  void setIsPlayEffect(bool allowed, float seconds);

  /// Drops the effects that still wait: the one that follows a voice, or the rest of a deal.
  void stopSoundReq() { _chain.clear(); }

  /// Every frame.
  void update();

 private:
  static constexpr char kDeal[] = "sound/fapai.ogg", kRocket[] = "sound/rocket.ogg",
                        kBomb[] = "sound/bomb.ogg", kShun[] = "sound/shun.ogg", kPlane[] = "sound/feiji.ogg";

  /// How a play sounds: a voice (none when empty), and perhaps an effect some time after it.
  struct PlaySound {
    std::string voice;
    const char* effect = nullptr;
    std::chrono::milliseconds delay{};
  };

  /// One entry of the timed chain.
  struct SoundPair {
    std::string path;
    std::chrono::microseconds due;
  };
  /// The timed chain, earliest first. A new chain replaces it.
  using SoundReq = std::deque<SoundPair>;

  static PlaySound soundOf(const CARD_SUIT& play);
  static const char* getHouzhui() { return ".ogg"; }
  /// Starts the path of a voice with the folder of the player on `chair`.
  void prePlay(int chair);
  /// Ends the path with a file's name and plays it.
  void playFile(std::string_view name);
  void playVoice(int chair, std::string_view name);

  SoundReq _chain;
  bool _effectsAllowed = true;
  std::string _path;
  Duration _mute;
};

}  // namespace landlord
