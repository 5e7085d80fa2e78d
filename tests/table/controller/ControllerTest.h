// The controller without a screen, fed with snapshots that are written as text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/NetUser.h"
#include "table/controller/CGameView.h"
#include "table/controller/Snapshot.h"
#include "tests/support/Cards.h"

namespace landlord {

/// From the lowest card up.
inline std::string ranks(CardList list) {
  DudovOvaroverErove::SortCards(list);
  CardList rising;
  for (const SSlandlordCard& card : list) rising.AddHead(card);
  return ranksOf(rising);
}

class ControllerTest : public testing::Test {
 protected:
  static constexpr int kMe = 0, kPrevious = 1, kNext = 2;

  ControllerTest() { NetUser::getMyNetUser()->chair = kMe; }

  /// The own turn: a free lead, or after the previous player's play. A wild card in the hand sets the wild
  /// value.
  static wire::Snapshot turn(std::string_view hand, std::string_view toBeat = {}) {
    wire::Snapshot snapshot;
    snapshot.nGameState = enGame_OutCard;
    snapshot.cbCurrOutCard = kMe;
    snapshot.cbRoundChair = toBeat.empty() ? kMe : kPrevious;
    snapshot.cbRoundHasOut = !toBeat.empty();
    snapshot.seats[kPrevious].sLastOut = toWire(playOf(toBeat));
    for (const SSlandlordCard& card : cardsOf(hand)) {
      snapshot.seats[kMe].lstHoldCards.push_back({card.cbValue, card.cbColor});
      if (card.IsWild()) snapshot.sLaiziCard = {card.cbValue, CARDTYPE_SPADE};
    }
    return snapshot;
  }

  std::string hand() const { return ranks(view.player(kMe).m_lstHoldCards); }
  std::string played() const { return ranks(view.player(kMe).sLastOut.lstCards); }
  std::string selection() const { return ranks(view.m_lstReadyOutCards); }

  bool submit(std::string_view selected) {
    view.m_lstReadyOutCards = cardsOf(selected);
    return view.OnBtnOutcard();
  }

  CGameView& view = *CGameView::getGameView();
};

}  // namespace landlord
