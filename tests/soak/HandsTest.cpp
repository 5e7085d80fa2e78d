// Hand after hand by remote keys, checked against the server's truth.
#include <malloc.h>

#include "engine/Audio.h"
#include "table/layers/cards/LayerMsgBoxChooseLaizi.h"
#include "table/layers/cards/LayerMyCards.h"
#include "tests/soak/Soak.h"

/// The address sanitizer's count, without what it holds in quarantine. Null in other builds.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();  // NOLINT

namespace landlord {
namespace {

constexpr int kShards = 4;
constexpr int kHandsInAll = 1000;
constexpr double kLongestHandSeconds = 1200;
/// Within the limits of the cheapest room of either game.
constexpr int kFewestBeans = 5'000, kUsualBeans = 40'000, kMostBeans = 90'000;
/// One result differs from the next, and the desktop host records its latest calls.
constexpr int64_t kHeapSlack = 64 * 1024;

int64_t liveHeapBytes() {
  if (__sanitizer_get_current_allocated_bytes)
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
  const auto heap = mallinfo2();
  return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

/// Else a rare voice would look like growth on the day it is first heard.
void loadEveryEffect() {
  const std::filesystem::path root = Assets::path("");
  for (const auto& file : std::filesystem::recursive_directory_iterator(root / "sound"))
    if (file.path().extension() == ".ogg") Audio::preloadEffect(file.path().lexically_relative(root));
}

class Hands : public Soak {
 protected:
  /// From the result or the logo, through the room list, to Ready.
  void changeRoom(Variant variant) {
    if (game.screen() == "table")
      for (const Key key : {Key::Left, Key::Enter}) game.key(key);
    ASSERT_TRUE(player.reachRoomList());
    game.wait(1);
    if (!canStay()) game.server().setBeans(me().beans = kUsualBeans);
    ASSERT_TRUE(player.sitDown(variant));
  }

  static bool canStay() { return me().beans >= kFewestBeans && me().beans <= kMostBeans; }

  void playHand() {
    player.ready();
    ASSERT_TRUE(player.awaitPhase(enGame_Bid));
    // Some hands are left to the clock and to auto-play.
    const bool attends = !dice.oneIn(20);
    int checkedPhase = enGame_Bid;
    ASSERT_TRUE(game.waitUntil(
        [&] {
          if (std::exchange(checkedPhase, player.phase()) != player.phase() && player.view().isPlaying() &&
              player.view().isFaPaiOver())
            expectServersCards();
          if (attends) decide();
          return player.phase() == enGame_End || HasFailure();
        },
        kLongestHandSeconds));
    game.wait(1);
    EXPECT_EQ(me().beans, truth().beans);
  }

  void decide() {
    using enum TableCursor;
    const TableCursor cursor = player.table().cursor();
    if (cursor == Call || cursor == Rob || cursor == Double) {
      expectServersCards();
      if (dice.oneIn(2)) game.key(dice.oneIn(4) ? Key::Right : Key::Left);
      game.key(Key::Enter);
    } else if (cursor == MingPai) {
      if (dice.oneIn(2000)) game.key(Key::Enter);
    } else if (player.isMyTurn()) {
      expectServersCards();
      dice.oneIn(3) ? tryAnyCard() : player.playTurn();
    }
  }

  /// Plays whatever Up builds around some card, if that is allowed.
  void tryAnyCard() {
    for (int steps = dice.below(10); steps > 0; --steps) game.key(Key::Left);
    for (const Key key : {Key::Up, Key::Enter}) game.key(key);
    if (player.table().getLayerMsgBoxChooseLaizi()->isVisible()) game.key(Key::Back);
    if (player.isMyTurn()) player.raiseExactly({});
  }

  void expectServersCards() {
    const CardList held = truth().cards;
    EXPECT_TRUE(std::ranges::is_permutation(player.shownCards(), held)) << "in phase " << player.phase();
    EXPECT_TRUE(std::ranges::is_permutation(player.view().player(me().chair).m_lstHoldCards, held));
  }

  Driver& game = launch();
  TablePlayer player{game};
};

TEST_P(Hands, AgreeWithTheServerInFlatMemory) {
  const int hands = sized(8, kHandsInAll / kShards);
  const int warmUp = sized(4, 50);
  const int handsPerRoom = sized(2, 25);
  loadEveryEffect();

  int64_t warmHeap = 0;
  for (int hand = 0; hand < hands; ++hand) {
    SCOPED_TRACE(testing::Message() << "hand " << hand);
    if (hand % handsPerRoom == 0 || !canStay()) {
      ASSERT_NO_FATAL_FAILURE(changeRoom(hand / handsPerRoom % 2 ? Variant::WildCards : Variant::Standard));
    }
    playHand();
    ASSERT_FALSE(HasFailure());

    if (hand < warmUp)
      warmHeap = std::max(warmHeap, liveHeapBytes());
    else
      ASSERT_LE(liveHeapBytes() - warmHeap, kHeapSlack);
  }
  fmt::print("{} hands; the heap ended {} bytes from its early peak of {}\n", hands,
             liveHeapBytes() - warmHeap, warmHeap);
  EXPECT_EQ(game.server().handsFinished(), hands);
  EXPECT_EQ(game.server().commandsRefused(), 0);
}

INSTANTIATE_TEST_SUITE_P(Shard, Hands, testing::Range(0, kShards));

}  // namespace
}  // namespace landlord
