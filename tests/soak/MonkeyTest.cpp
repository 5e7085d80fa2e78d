// Random input over every screen: nothing crashes, and the remote always leads back to a table.
#include "tests/soak/Monkey.h"

#include <fmt/ranges.h>

#include "core/UserManager.h"
#include "engine/Clock.h"
#include "table/layers/controls/GameMenu.h"
#include "table/layers/controls/LayerDelegate.h"
#include "tools/drive/Samples.h"
#include "ui/dialogs/WaitLayer.h"

namespace landlord {
namespace {

using namespace std::chrono_literals;

constexpr int kShards = 4;
constexpr int kActsInGame = 160'000, kActsOnSamples = 40'000;
constexpr double kAnswerSeconds = 1, kSilenceSeconds = 25;
constexpr auto kLongestWayBack = 15min;

/// Small, because every picture is drawn in software.
constexpr Window::Pixels kSizes[] = {{640, 360}, {512, 384}, {840, 360}, {540, 360}};
constexpr const char* kChannels[] = {"7000", "7038", "7014", "7000"};
constexpr const char* kResults[] = {"success", "success", "failure", "cancel", "none"};
constexpr double kDelays[] = {0, 0.3, 3, 20};
/// Each service, with what its success brings.
constexpr std::pair<const char*, const char*> kServices[] = {
    {"payment", ""},
    {"coupons", R"(, "amount": 500)"},
    {"prizes", R"(, "prizes": [{"id": 2001, "count": 5, "price": 10}, {"id": 2002, "count": 0, "price": 20},
                               {"id": 1005, "count": 9, "price": 30}, {"id": 1002, "count": 1, "price": 900}])"},
    {"records", R"(, "records": {"id": 2001, "code": "804512773091", "date": "2025-12-30"})"},
    {"exchange", R"(, "text": "123456")"},
    {"giftCode", R"(, "amount": 2000)"},
    {"membership", ""},
    {"signUp", ""},
    {"shake", ""},
    {"vote", ""}};

class RandomInput : public Soak {
 protected:
  Driver& launchOnSomeDevice() {
    options.size = kSizes[seed() % std::size(kSizes)];
    return launch(someProfile());
  }

  std::string someProfile() {
    std::string json = fmt::format(R"({{"channel": "{}")", kChannels[seed() % std::size(kChannels)]);
    for (const auto& [service, fields] : kServices) {
      const char* result = dice.pick(kResults);
      json += fmt::format(R"(, "{}": {{"result": "{}", "delay": {}{}}})", service, result, dice.pick(kDelays),
                          fields);
    }
    return json + "}";
  }

  void rampage(
      int acts, const std::function<void()>& afterEach = [] {}) {
    ASSERT_TRUE(game.host().setProfile(someProfile()));
    for (int act = 0; act < acts && !HasFailure(); ++act) {
      ++actsByScreen[game.screen()];
      monkey.act();
      afterEach();
    }
  }

  /// What is left over on the screen, or lacking there. Empty when all is well.
  std::string flaw() {
    if (game.screen() == "table") return player.table().isCovered() ? "" : flawOfTable();
    const auto* overlay = game.find<WaitLayer>();
    const bool isSeated = game.server().openLinks(server::LinkKind::Room) > 0;
    // An overlay that outlasts its limit in the background gives up silently and leaves the entry to finish
    // under the list; Enter on the list then goes on to the table (the round's way back checks that).
    if (!isSeated) longPausesBeforeEntry = monkey.longPauses();
    if (monkey.longPauses() > longPausesBeforeEntry) return "";
    return isSeated && !(overlay && overlay->isVisible()) ? "the player is in a room with no table" : "";
  }

  std::string flawOfTable() {
    SceneNetGame& table = player.table();
    const CGameView& view = player.view();
    const bool offersReady = table.getGameMenu()->readyItem->isVisible();
    if (view.isPlaying() && (offersReady || table.isResultShown()))
      return "the hand runs under Ready or a result";
    if (offersReady && table.cursor() != TableCursor::Ready) return "Ready cannot be pressed";
    if (me().status == wire::kUserSeated && !view.isPlaying() && !offersReady && !table.isResultShown())
      return "there is no way to get ready";
    if (!view.isPlaying() && table.getLayerDelegate()->isVisible()) return "auto-play outlives the hand";
    if (player.phase() != enGame_OutCard) return {};
    if (!std::ranges::is_permutation(player.shownCards(), view.player(view.m_myChair).m_lstHoldCards))
      return "the cards on show are not those held";
    for (int chair = 0; chair < kChairCount; ++chair)
      if (!UserManager::getUserManager()->getUserByLogicChair(chair)) return "a chair is empty";
    if (game.showsPicture("Tips_system_supei.png")) return "it still says that players are being found";
    return {};
  }

  /// A flaw may last while an answer is on its way, or until a silent link is found out.
  void expectNoFlaw() {
    if (game.waitUntil([&] { return flaw().empty(); }, kAnswerSeconds)) return;
    const std::string report = flaw() + ' ' + whereItStopped();
    const auto isFoundOut = [&] { return game.shows("掉线啦") || game.shows("连接失败"); };
    EXPECT_TRUE(game.waitUntil(isFoundOut, kSilenceSeconds)) << report;
  }

  /// What anybody would try with a remote: Back as far as the hall, Enter from there on, and play.
  void stepTowardsResult(bool& cameFromHall) {
    const std::string screen = game.screen();
    const bool startsAfresh = std::exchange(cameFromHall, screen == "hall");
    if (screen == "hall") {
      for (const Key key : {Key::Left, Key::Down, Key::Enter}) game.key(key);
    } else if (screen == "rooms" && startsAfresh) {
      game.key(Key::Enter);
      game.waitUntil([&] { return game.screen() != "rooms"; }, 5);
    } else if (screen != "table") {
      game.key(Key::Back);
    } else if (player.table().isCovered()) {
      game.key(player.table().cursor() == TableCursor::Reconnect ? Key::Enter : Key::Back);
    } else if (player.isMyTurn()) {
      player.raiseExactly({});
      player.playTurn();
    } else if (player.phase() != enGame_OutCard && player.table().cursor() != TableCursor::MingPai) {
      game.key(Key::Enter);
    }
  }

  /// To the result of a hand in which the player had a turn, with the server's cards.
  bool getsBackToTable() {
    const auto deadline = Clock::now() + kLongestWayBack;
    bool cameFromHall = false, hadTurn = false;
    while (Clock::now() < deadline) {
      game.wait(0.5);
      if (hadTurn && game.screen() == "table" && player.table().isResultShown()) return true;
      if (player.isMyTurn() && !player.table().isCovered()) {
        hadTurn = true;
        if (!std::ranges::is_permutation(player.shownCards(), truth().cards)) return false;
      }
      stepTowardsResult(cameFromHall);
    }
    return false;
  }

  /// Leaves a picture behind, too.
  std::string whereItStopped() {
    const std::string file = fmt::format("stuck-{}.png", seed());
    game.screenshot().savePng(file);
    return fmt::format("on \"{}\" in phase {} ({}), showing {}", game.screen(), player.phase(),
                       std::filesystem::absolute(file).string(), fmt::join(game.texts(), " | "));
  }

  void TearDown() override {
    fmt::print("acts by screen: {}\n", actsByScreen);
    Soak::TearDown();
  }

  Driver& game = launchOnSomeDevice();
  TablePlayer player{game};
  Monkey monkey{game, dice};
  std::map<std::string, int> actsByScreen;
  /// The monkey's long pauses the last time that no room link was open.
  int longPausesBeforeEntry = 0;
};

TEST_P(RandomInput, LeavesAWayBackToTheTable) {
  constexpr int kActsPerRound = 500;
  for (int round = 0; round < sized(2, kActsInGame / kShards / kActsPerRound); ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    rampage(kActsPerRound, [&] {
      expectNoFlaw();
      // A hand holds the monkey for hundreds of acts, so in most rounds it leaves before one starts.
      if (round % 3 != 0 && game.screen() == "table" && !player.view().isPlaying()) game.key(Key::Back);
    });
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(getsBackToTable()) << whereItStopped();
  }
}

TEST_P(RandomInput, BreaksNoSample) {
  const int actsPerVisit = sized(15, 50);
  const int samples = static_cast<int>(Samples::all().size());
  // The shards take the samples in turn.
  for (int visit = GetParam(); visit < sized(samples, kActsOnSamples / actsPerVisit); visit += kShards) {
    const std::string& name = std::next(Samples::all().begin(), visit % samples)->first;
    Log::debug("Monkey: opens {}", name);
    ASSERT_TRUE(game.open(name));
    rampage(actsPerVisit);
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, RandomInput, testing::Range(0, kShards));

}  // namespace
}  // namespace landlord
