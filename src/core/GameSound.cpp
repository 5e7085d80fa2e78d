/*
 * Turns table events into sound files and plays them at once or through a timed chain. Voices get
 * their folder from the player's head, while effect names carry their own. There is one chain, so
 * a new deal or a play with an effect drops whatever still waited in it. Nothing in the chain
 * sounds unless update runs each frame, which also ends a timed mute.
 */
#include "core/GameSound.h"

#include <algorithm>

#include "core/CommonFunction.h"
#include "core/store/SetConfig.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "rules/Card.h"

namespace landlord {
namespace {

using namespace std::chrono_literals;

constexpr int kDealtCards = 17;
constexpr auto kDealInterval = 100ms;
/// How long a chained effect keeps the chain busy.
constexpr auto kEffectLength = 1s;

/// One of the takes `name`1 to `name``takes`.
std::string anyTake(std::string_view name, int takes) {
  return fmt::format("{}{}", name, Random::between(1, takes));
}

}  // namespace

GameSound::PlaySound GameSound::soundOf(const CARD_SUIT& play) {
  constexpr int kLongStraight = 10;
  // The face number completes the voice names of singles and pairs: a pair of aces is "dui1".
  const std::string face = intToStr(CommonFunction::changeCardIndex(play.HeadValue()));
  switch (play.cbSuitType) {
    case SUIT_SINGLE: return {face};
    // Take 4 is the rocket's own; bombs draw from takes 1 to 3.
    case SUIT_ROCKET: return {"zhadan4", kRocket, 800ms};
    case SUIT_BOMB:
    case SUIT_SOFT_BOMB: return {anyTake("zhadan", 3), kBomb, 100ms};
    case SUIT_DOUBLE: return {"dui" + face};
    case SUIT_TRIPLE: return {"sanzhan"};
    case SUIT_TRI_AND_SGL: return {"sandaiyi"};
    case SUIT_TRI_AND_DBL: return {"sandaier"};
    // Straights of ten cards or more have a second voice.
    case SUIT_SGL_TRACTOR: return {play.cbCardCount < kLongStraight ? "sunzhi" : "sunzhi2", kShun, 300ms};
    case SUIT_DBL_TRACTOR: return {"liandui"};
    case SUIT_TRI_TRACTOR:
    case SUIT_PLANE: return {"plane", kPlane, 800ms};
    case SUIT_FOUR_AND_TWO: return {"sidaier"};
    default: return {};
  }
}

GameSound* GameSound::getGameSound() {
  static GameSound sound;
  return &sound;
}

void GameSound::playJiaoDiZhu(int chair) {
  Log::debug("播放叫地主");
  playVoice(chair, "jiaodizhu");
}

void GameSound::playBujiao(int chair) {
  Log::debug("播放不叫");
  playVoice(chair, "bujiao");
}

void GameSound::playQiangDiZhu(int chair) {
  Log::debug("播放抢地主");
  playVoice(chair, "qiangdizhu");
}

void GameSound::playBuQiang(int chair) {
  // The voice goes first because it builds the path that the log line shows.
  playVoice(chair, "buqiang");
  Log::debug("播放不抢, {}", _path);
}

void GameSound::playLeft1Card(int chair) {
  playVoice(chair, Random::between(0, 1) == 0 ? "yizhang" : "yizhang2");
}

void GameSound::playBuChu(int chair) {
  playVoice(chair, anyTake("buchu", 4));
  Log::debug("播放不出，文件名是：{}", _path);
}

void GameSound::playDuanYu(std::string_view text, int chair) {
  const auto& phrases = CommonFunction::getPhrases();
  // File names count from 1, so the first phrase plays "duanyu1". A text that is no phrase stays
  // silent.
  if (const auto phrase = std::ranges::find(phrases, text); phrase != phrases.end())
    playVoice(chair, fmt::format("duanyu{}", phrase - phrases.begin() + 1));
}

void GameSound::playOutCard(int chair, const CARD_SUIT& play) {
  // With card reading off, the effect is left out along with the voice.
  if (!SetConfig::getSetConfig()->getReadCard()) return;
  const PlaySound sound = soundOf(play);
  if (sound.effect) {
    // The first entry only holds the effect back for its delay.
    _chain.begin(-1);
    _chain.add("", sound.delay);
    _chain.add(sound.effect, kEffectLength);
    _chain.start();
  }
  if (sound.voice.empty()) return;
  playVoice(chair, sound.voice);
  Log::debug("播放声音: {}", _path);
}

void GameSound::playFaPaiEx() {
  _chain.begin(-1);
  // start takes the first entry out and its result is not played here, so an empty one is spent in
  // place of the first card's sound.
  _chain.add("", {});
  for (int card = 0; card < kDealtCards; ++card) _chain.add(kDeal, kDealInterval);
  _chain.start();
}

void GameSound::prePlay(int chair) {
  _path = CommonFunction::IsMan(chair) ? "sound/man/" : "sound/women/";
}

void GameSound::playFile(std::string_view name) {
  // Appends to the folder that prePlay has just set; without that call the name would be added to
  // the previous path.
  _path.append(name).append(getHouzhui());
  playEffect(_path);
}

void GameSound::playVoice(int chair, std::string_view name) {
  prePlay(chair);
  playFile(name);
}

void GameSound::playEffect(const std::string& path) {
  // The chain keeps its pace while effects are off, so a deal that is unmuted halfway goes on from
  // the card then due.
  if (!_effectsAllowed) return;
  Log::debug("playEffect file = {}", path);
  Audio::playEffect(path);
}

void GameSound::setIsPlayEffect(bool allowed, float seconds) {
  _effectsAllowed = allowed;
  // Fractions of a second are cut off: 2.9 counts as 2.
  if (seconds > 0) _mute.start(static_cast<int>(seconds));
}

void GameSound::update() {
  // At most one entry is played per frame, so after a long frame the late sounds do not all start
  // together.
  if (SoundPair next; _chain.update(next)) {
    // Effect names already contain their folder, so the path has to start empty.
    if (_chain.chair() == -1)
      _path.clear();
    else
      prePlay(_chain.chair());
    _path.append(next.name).append(getHouzhui());
    Log::debug("GameSound::update 播放声音:{}", _path);
    playEffect(_path);
  }
  if (_mute.isTimeOut(true)) _effectsAllowed = true;
}

void GameSound::SoundReq::begin(int chair) {
  // Clears first, because end also resets the chair to -1.
  end();
  _chair = chair;
}

void GameSound::SoundReq::add(std::string name, std::chrono::microseconds delay) {
  _entries.push_back({std::move(name), delay});
}

GameSound::SoundPair GameSound::SoundReq::start() {
  // Set before the entry is taken out, so the chain still counts as running during its last
  // entry's delay.
  _running = !_entries.empty();
  if (!_running) return {};
  SoundPair first = std::move(_entries.front());
  _entries.pop_front();
  // The delay counts from the actual start, not from when the entry was due; a late frame
  // therefore shifts the rest of the chain.
  _started = Clock::now();
  _delay = first.delay;
  return first;
}

bool GameSound::SoundReq::update(SoundPair& next) {
  if (!_running || Clock::now() - _started < _delay) return false;
  // The last delay has passed and nothing follows.
  if (_entries.empty()) {
    end();
    return false;
  }
  // For a rocket, the first start spends the empty entry and waits 800 ms; this one then gives the
  // effect and waits its 1 s.
  next = start();
  return true;
}

void GameSound::SoundReq::end() {
  _entries.clear();
  _running = false;
  _chair = -1;
}

}  // namespace landlord
