/*
 * Asks GameSound for sounds under the virtual clock and checks which names reach Audio, in what
 * order and after what delay. The fixture's audio listener appends each name to one string. play()
 * requests the sound of a card play, and after() moves the clock, runs update() and hands that
 * string over, leaving it empty for the next step. A delayed effect therefore shows up only in the
 * after() call that reaches its time.
 */
#include "core/GameSound.h"

#include "core/store/SetConfig.h"
#include "engine/Audio.h"
#include "rules/Card.h"
#include "tests/core/CoreTest.h"

namespace landlord {
namespace {

constexpr int kMan = 0, kNobody = 1;

class Sounds : public CoreTest {
 protected:
  Sounds() {
    me.dbid = 1;
    me.chair = kMan;
    me.headId = 1049;
    Audio::setListener([this](const std::string& name) { heard += name + ' '; });
  }
  ~Sounds() override { Audio::shutDown(); }

  // The play carries one card whatever `count` says; the count alone decides between the two
  // straight voices, sunzhi for 9 and sunzhi2 for 10.
  void play(SUIT_TYPE type, int value = kThree, uint8_t count = 5, int chair = kMan) {
    sound.playOutCard(chair, {count, type, {SSlandlordCard(value, CARDTYPE_SPADE)}});
  }

  /// What was heard since the last call.
  std::string after(std::chrono::milliseconds time) {
    Clock::advance(time);
    sound.update();
    return std::exchange(heard, {});
  }

  GameSound& sound = *GameSound::getGameSound();
  std::string heard;
};

TEST_F(Sounds, APlayIsNamedInItsPlayersVoice) {
  play(SUIT_SINGLE, kAce);
  play(SUIT_SINGLE, kKing);
  // Nobody sits on this chair, and the women's voice is used for it.
  play(SUIT_DOUBLE, kTwo, 2, kNobody);
  play(SUIT_SUPER_PLANE);
  play(SUIT_NONE);
  EXPECT_EQ(after(5s), "sound/man/1.ogg sound/man/13.ogg sound/women/dui2.ogg ");
}

TEST_F(Sounds, AnEffectFollowsItsVoiceUnlessALaterOneReplacesIt) {
  play(SUIT_ROCKET);
  // The rocket's effect is due 800 ms after the play, so it is absent at 799 ms and there one
  // millisecond later.
  EXPECT_EQ(after(799ms), "sound/man/zhadan4.ogg ");
  EXPECT_EQ(after(1ms), "sound/rocket.ogg ");

  play(SUIT_PLANE);
  play(SUIT_SGL_TRACTOR, kThree, 10);
  // Both voices are heard, but the straight's effect took the place of the plane's, which never
  // comes.
  EXPECT_EQ(after(300ms), "sound/man/plane.ogg sound/man/sunzhi2.ogg sound/shun.ogg ");
  EXPECT_EQ(after(5s), "");

  play(SUIT_SGL_TRACTOR, kThree, 9);
  sound.stopSoundReq();
  EXPECT_EQ(after(5s), "sound/man/sunzhi.ogg ");
}

TEST_F(Sounds, ADealSoundsOnceForEachCard) {
  sound.playFaPaiEx();
  // The first card sounds at once and the others 100 ms apart, the seventeenth at 1600 ms.
  for (int card = 0; card < 17; ++card) EXPECT_EQ(after(card == 0 ? 0ms : 100ms), "sound/fapai.ogg ") << card;
  EXPECT_EQ(after(5s), "");
}

TEST_F(Sounds, WithCardVoicesOffPhrasesAreStillSpoken) {
  SetConfig::getSetConfig()->setReadCard(false);
  play(SUIT_BOMB);
  sound.playDuanYu("大家好,很高兴见到各位。", kMan);
  sound.playDuanYu("", kMan);
  EXPECT_EQ(after(5s), "sound/man/duanyu1.ogg ");
}

TEST_F(Sounds, WhatFallsDueWhileMutedIsDropped) {
  sound.setIsPlayEffect(false, 5);
  play(SUIT_ROCKET);
  // The rocket's effect fell due at 0.8 s, inside the five muted seconds. It is not made up for
  // when the first update comes after them.
  EXPECT_EQ(after(6s), "");
  sound.playClick();
  EXPECT_EQ(after(5s), "sound/click.ogg ");
}

}  // namespace
}  // namespace landlord
