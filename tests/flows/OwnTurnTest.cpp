// The own turn ends with the decision that goes out, not with the server's answer: on a slow line no key may
// add a second decision, a hint or a play that the server never takes.
#include "table/layers/SeatPlaces.h"
#include "table/layers/cards/LayerMyCards.h"
#include "table/layers/cards/LayerOutCards.h"
#include "table/layers/controls/LayerDelegate.h"
#include "tests/flows/TableFlow.h"

namespace landlord {
namespace {

using server::LinkKind;
using testing::ElementsAre;
using testing::IsEmpty;
using wire::GameCmd;

class OwnTurn : public TableFlow {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startAsFarmerFacingALead());
    cardsBefore = player.shownCards();
    sentCommands();
    ASSERT_TRUE(game.server().holdLink(LinkKind::Room, true));
  }

  /// The answers come in; the hand goes on to the next own turn and to its end.
  void letTheAnswerIn() {
    ASSERT_TRUE(game.server().holdLink(LinkKind::Room, false));
    ASSERT_TRUE(player.awaitTurn());
    EXPECT_EQ(player.shownCards(), truth().cards);
    EXPECT_TRUE(player.playToResult());
  }

  LayerMyCards& hand() { return *player.table().getLayerMyCards(); }
  const Node* ownRow() { return player.table().getLayerOutCards()->childByTag(kOwnSeat); }

  CardList cardsBefore;
};

TEST_F(OwnTurn, EndsWithAPassAndNoKeyAddsAHintOrAPlay) {
  press({Key::Back, Key::Down, Key::Enter, Key::Back, Key::Down, Key::Down, Key::Enter});
  EXPECT_THAT(sentCommands(), ElementsAre(GameCmd::Pass));
  EXPECT_EQ(player.shownCards(), cardsBefore);
  EXPECT_FALSE(hand().isCardSelected());
  EXPECT_TRUE(player.view().m_lstReadyOutCards.IsEmpty());
  ASSERT_NE(ownRow(), nullptr);
  EXPECT_TRUE(game.showsPicture("unout_text.png")) << "the own seat shows its pass at once";
  EXPECT_FALSE(game.showsPicture("Retrun.png"));
  ASSERT_NO_FATAL_FAILURE(letTheAnswerIn());
}

TEST_F(OwnTurn, EndsWithAPlayAndNoKeyAddsAnother) {
  press({Key::Down, Key::Enter});
  const CardList played = player.view().player(0).sLastOut.lstCards;
  ASSERT_FALSE(played.IsEmpty());
  EXPECT_THAT(sentCommands(), ElementsAre(GameCmd::OutCard));

  press({Key::Enter, Key::Back, Key::Down, Key::Enter, Key::Back, Key::Down, Key::Down, Key::Enter});
  EXPECT_THAT(sentCommands(), IsEmpty());
  EXPECT_EQ(player.shownCards().GetCount(), cardsBefore.GetCount() - played.GetCount());
  EXPECT_FALSE(hand().isCardSelected());
  EXPECT_NE(ownRow(), nullptr);
  ASSERT_NO_FATAL_FAILURE(letTheAnswerIn());
}

TEST_F(OwnTurn, EndsOnceWhenItsTimeRunsOutOrAutoPlayActs) {
  for (const bool autoPlay : {false, true}) {
    SCOPED_TRACE(autoPlay ? "auto-play" : "time out");
    if (autoPlay) {
      ASSERT_TRUE(game.server().holdLink(LinkKind::Room, false));
      ASSERT_TRUE(player.awaitTurn());
      player.table().getLayerDelegate()->ShowDelegate();
      sentCommands();
      ASSERT_TRUE(game.server().holdLink(LinkKind::Room, true));
      game.wait(1.1);
      EXPECT_THAT(sentCommands(), ElementsAre(GameCmd::OutCard));
    } else {
      // Held from the start, the keep-alive would give the link up first.
      ASSERT_TRUE(game.server().holdLink(LinkKind::Room, false));
      game.wait(player.view().m_sServerConfig.wOutCardTime - 1);
      EXPECT_THAT(sentCommands(), IsEmpty());
      ASSERT_TRUE(game.server().holdLink(LinkKind::Room, true));
      game.wait(2.5);
      EXPECT_THAT(sentCommands(), ElementsAre(GameCmd::OutCardTimeOut, GameCmd::Pass));
    }
    game.wait(3);
    press({Key::Back, Key::Down, Key::Enter});
    EXPECT_THAT(sentCommands(), IsEmpty());
  }
  ASSERT_TRUE(game.server().holdLink(LinkKind::Room, false));
  EXPECT_TRUE(player.playToResult());
}

}  // namespace
}  // namespace landlord
