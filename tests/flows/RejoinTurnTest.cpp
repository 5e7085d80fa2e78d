// A rejoin in the middle of a hand: the turn of the link that was lost stays closed until the new link's
// first snapshot offers it again. On a slow line that snapshot comes well after the seat, and no key may
// decide against a trick that the new link never offered.
#include "table/layers/cards/LayerMyCards.h"
#include "tests/flows/TableFlow.h"

namespace landlord {
namespace {

using server::LinkFault;
using server::LinkKind;
using testing::Contains;
using testing::IsEmpty;
using wire::GameCmd;

enum class Road {
  Reconnect,  ///< Enter on the connection-lost box.
  RoomList,   ///< Back on it, to the room list, which takes the player in again.
};

struct Rejoin {
  const char* name;
  bool leads;
  Road road;
};

class RejoinTurn : public TableFlow, public testing::WithParamInterface<Rejoin> {
 protected:
  void SetUp() override {
    if (GetParam().leads) return startAsLandlord();
    startAsFarmerFacingALead();
  }

  void TearDown() override {
    game.afterEachFrame({});
    TableFlow::TearDown();
  }

  /// Loses the link on the own turn and comes back by the road; the new link's answers are held from the
  /// moment the seat is back, before the hand's first snapshot.
  void rejoin(Road road) {
    ASSERT_TRUE(game.server().breakLink(LinkKind::Room, LinkFault::Silence));
    ASSERT_TRUE(player.awaitCursor(TableCursor::Reconnect));
    sentCommands();
    const auto seated = [this, road] {
      return road == Road::Reconnect ? !player.table().isCovered() : game.screen() == "table";
    };
    game.afterEachFrame([this, seated] {
      if (!_held && seated()) _held = game.server().holdLink(LinkKind::Room, true);
    });
    if (road == Road::Reconnect) {
      game.key(Key::Enter);
      ASSERT_TRUE(game.waitUntil([this] { return _held; }));
    } else {
      game.key(Key::Back);
      ASSERT_EQ(game.screen(), "rooms");
      ASSERT_TRUE(game.waitUntil([this] { return _held; }, 5) || player.sitDown());
      ASSERT_TRUE(_held);
    }
    game.afterEachFrame({});
    // The server attaches the hand when the table's version arrives, so its snapshot is the one held back.
    EXPECT_THAT(sentCommands(), Contains(GameCmd::Version));
  }

  bool _held = false;
};

TEST_P(RejoinTurn, OnlyTheNewLinksFirstSnapshotOffersTheTurnAgain) {
  ASSERT_NO_FATAL_FAILURE(rejoin(GetParam().road));
  const CardList shown = player.shownCards();
  if (GetParam().road == Road::RoomList) {
    EXPECT_TRUE(shown.IsEmpty()) << "the new table shows no hand yet";
  }
  press({Key::Back, Key::Down, Key::Down, Key::Enter, Key::Up, Key::Enter, Key::Down, Key::Enter});
  EXPECT_THAT(sentCommands(), IsEmpty());
  EXPECT_EQ(player.shownCards(), shown);
  EXPECT_FALSE(player.table().getLayerMyCards()->isCardSelected());
  EXPECT_TRUE(player.view().m_lstReadyOutCards.IsEmpty());
  EXPECT_FALSE(player.view().IsMeOutCard());

  ASSERT_TRUE(game.server().holdLink(LinkKind::Room, false));
  ASSERT_TRUE(player.awaitTurn());
  EXPECT_EQ(player.shownCards(), truth().cards);
  EXPECT_TRUE(player.playToResult());
}

INSTANTIATE_TEST_SUITE_P(OnTheOwnTurn, RejoinTurn,
                         testing::Values(Rejoin{"LeadAfterReconnect", true, Road::Reconnect},
                                         Rejoin{"BeatAfterReconnect", false, Road::Reconnect},
                                         Rejoin{"LeadThroughRoomList", true, Road::RoomList},
                                         Rejoin{"BeatThroughRoomList", false, Road::RoomList}),
                         [](const testing::TestParamInfo<Rejoin>& rejoin) { return rejoin.param.name; });

}  // namespace
}  // namespace landlord
