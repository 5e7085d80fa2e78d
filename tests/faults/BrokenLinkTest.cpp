// The link breaks after each frame that the server sends, one frame for each life of the game.
#include "core/NetUser.h"
#include "hall/HallScreen.h"
#include "net/NetManager.h"
#include "tests/faults/Faults.h"
#include "tests/support/LongForm.h"
#include "ui/dialogs/WaitLayer.h"

namespace landlord {
namespace {

using server::LinkFault;
using server::LinkKind;

constexpr char kFailedToast[] = "连接失败，请检查网络设置";
constexpr char kLostBox[] = "掉线啦！我们正努力帮您重新连接。";

// Game seconds.
constexpr double kLoginLimit = 12;
constexpr double kKeepAliveLimit = 23;
constexpr double kOverlayLimit = 32;
constexpr double kLongestHand = 400;

// How many frames a link has carried by then.
constexpr int kRoomLogonDone = 3;
constexpr int kSeated = 5;

struct Harm {
  const char* name;
  LinkFault fault;
  /// To the box that offers to reconnect.
  Key answer = Key::Enter;
  double secondsToAnswer = 0;
};

class BrokenLink : public Faults, public testing::WithParamInterface<Harm> {
 protected:
  /// The long form takes every frame, until the link carries no more.
  void sweep(std::initializer_list<int> shortForm, const std::function<void(int frames)>& life) {
    const auto lives = [&](int frames) {
      SCOPED_TRACE(fmt::format("broken after {} frames", frames));
      forgetEverything();
      return run([&] { life(frames); }) != kUnharmed;
    };
    for (const int frames : shortForm) EXPECT_TRUE(isLongForm() || lives(frames));
    if (!isLongForm()) return;
    int frames = 0;
    while (lives(frames) && frames < kMostFrames) ++frames;
    EXPECT_GE(frames, std::max(shortForm));
    std::cout << "The link was broken at " << frames << " places.\n";
  }

  bool isBroken() { return driver->server().linksBroken() > 0; }
  bool isOn(std::string_view screen) { return driver->screen() == screen; }
  bool isIdleRoomList() { return isOn("rooms") && !driver->find<HallScreen>()->getWaitLayer()->isVisible(); }

  /// A few tricks with a call, robs and doubles before them.
  void enterRoom() {
    ASSERT_TRUE(player().reachRoomList());
    for (int hand = 0; hand < 2; ++hand)
      driver->server().fixNextDeal(
          {.hands = {"3 555 777 999 JJ KK 222", "44 66 88 TT QQ AA", "44 66 88 TT QQ AA"},
           .bottom = "2xX",
           .firstCaller = 0,
           .robotBids = {true, true, true}});
    driver->key(Key::Enter);
  }

  void breakRoomLink(int frames) {
    launch(kDevice).server().breakNextLink(LinkKind::Room, GetParam().fault, frames);
    ASSERT_NO_FATAL_FAILURE(enterRoom());
    ASSERT_TRUE(actsUntil([&] { return isBroken() || showsResult(); }, kLongestHand));
    unharmed = !isBroken();
  }

  void expectToBeTold(int frames) {
    if (GetParam().fault == LinkFault::Drop) {
      ASSERT_TRUE(driver->waitUntil([&] { return isIdleRoomList(); }, 1));
    }
    if (frames < kRoomLogonDone) {
      ASSERT_TRUE(driver->waitUntil([&] { return driver->shows(kFailedToast); }, kLoginLimit));
    } else if (frames < kSeated) {
      ASSERT_TRUE(driver->waitUntil([&] { return isIdleRoomList(); }, kOverlayLimit));
    } else if (GetParam().fault == LinkFault::Silence) {
      const auto isAsked = [&] {
        return isOn("table") && player().table().cursor() == TableCursor::Reconnect;
      };
      ASSERT_TRUE(actsUntil(isAsked, kKeepAliveLimit));
      ASSERT_TRUE(driver->shows(kLostBox));
      driver->wait(GetParam().secondsToAnswer);
      driver->key(GetParam().answer);
    }
  }

  /// To the end of the hand that was cut off, or else of a new one.
  void expectToPlayAgain() {
    driver->wait(1);  // The room list returns to a running hand by itself.
    if (isIdleRoomList()) driver->key(Key::Enter);
    ASSERT_TRUE(driver->waitUntil([&] { return isOn("table") && !player().table().isCovered(); }, 2));

    const int finished = driver->server().handsFinished();
    const auto isOver = [&] { return driver->server().handsFinished() > finished; };
    const auto isOutOfStep = [&] {
      return !isOn("table") || (player().isMyTurn() && player().shownCards() != truth().cards);
    };
    ASSERT_TRUE(actsUntil([&] { return isOver() || isOutOfStep(); }, kLongestHand));
    driver->wait(1);
    ASSERT_TRUE(showsResult());
    EXPECT_EQ(NetUser::getMyNetUser()->getBean(), truth().beans);
    EXPECT_EQ(driver->server().commandsRefused(), 0);
    EXPECT_TRUE(actsUntil([&] { return player().phase() == enGame_Bid; }, kLoginLimit));
  }

 private:
  static constexpr int kMostFrames = 500;
};

class BrokenHallLink : public BrokenLink {};

TEST_P(BrokenHallLink, TheLoginEndsOrFailsWithAToastAndStartLeadsToATable) {
  sweep({GetParam().fault == LinkFault::Drop ? 4 : 1}, [&](int frames) {
    launch(kDevice).server().breakNextLink(LinkKind::Hall, GetParam().fault, frames);
    ASSERT_TRUE(reachesIdleHall());
    unharmed = !isBroken();
    // The login's time-out tells the player; a link lost after the logon leaves the overlay to end in
    // silence.
    EXPECT_EQ(driver->shows(kFailedToast), !NetManager::getNetManager()->isConnectToPlazaSucceed());

    ASSERT_NO_FATAL_FAILURE(enterRoom());
    EXPECT_EQ(NetUser::getMyNetUser()->getBean(), truth().beans);
    expectToPlayAgain();
  });
}

TEST_P(BrokenLink, FromTheRoomLogonToTheResultThePlayerIsToldAndPlaysOn) {
  sweep({2, 22, 45}, [&](int frames) {
    ASSERT_NO_FATAL_FAILURE(breakRoomLink(frames));
    if (unharmed) return;
    ASSERT_NO_FATAL_FAILURE(expectToBeTold(frames));
    expectToPlayAgain();
  });
}

constexpr Harm kClosed{"Closed", LinkFault::Drop};
constexpr Harm kSilenced{"Silenced", LinkFault::Silence};
constexpr Harm kGivenUp{"SilencedAndGivenUp", LinkFault::Silence, Key::Back};
/// The hand ends meanwhile.
constexpr Harm kAnsweredLate{"SilencedAndAnsweredLate", LinkFault::Silence, Key::Enter, 120};
constexpr auto kName = [](const testing::TestParamInfo<Harm>& harm) { return harm.param.name; };

INSTANTIATE_TEST_SUITE_P(, BrokenHallLink, testing::Values(kClosed, kSilenced), kName);
INSTANTIATE_TEST_SUITE_P(, BrokenLink, testing::Values(kClosed, kSilenced, kGivenUp, kAnsweredLate), kName);

}  // namespace
}  // namespace landlord
