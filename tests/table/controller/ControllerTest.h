// The controller without a screen, fed with snapshots that are written as text.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "core/NetUser.h"
#include "table/controller/CGameView.h"
#include "table/controller/Snapshot.h"

namespace landlord {

inline constexpr std::string_view kRanks = "3456789TJQKA2xX";

/// Cards by their ranks; each repeat of a rank takes the next colour, and a '*' behind one makes it wild.
inline CardList cards(std::string_view text) {
  CardList list;
  std::map<char, int> colors;
  for (const char sign : text) {
    if (sign == '*')
      list.GetTail().cbColor = CARDTYPE_GUID;
    else
      list.AddTail(SSlandlordCard(static_cast<int>(kRanks.find(sign)) + 1, ++colors[sign]));
  }
  return list;
}

/// The reverse, from the lowest card up.
inline std::string ranks(CardList list) {
  DudovOvaroverErove::SortCards(list);
  std::string text;
  for (const SSlandlordCard& card : list)
    text.insert(0, std::string(1, kRanks[card.cbValue - 1]) + (card.IsWild() ? "*" : ""));
  return text;
}

class ControllerTest : public testing::Test {
 protected:
  static constexpr int kMe = 0, kPrevious = 1, kNext = 2;

  ControllerTest() { NetUser::getMyNetUser()->chair = kMe; }

  static wire::Play play(std::string_view text) {
    CardList list = cards(text);
    CARD_SUIT typed;
    DudovOvaroverErove::ConstructCardSuit(list, typed, {});
    return toWire(typed);
  }

  /// The own turn: a free lead, or after the previous player's play. A wild card in the hand sets the wild
  /// value.
  static wire::Snapshot turn(std::string_view hand, std::string_view toBeat = {}) {
    wire::Snapshot snapshot;
    snapshot.nGameState = enGame_OutCard;
    snapshot.cbCurrOutCard = kMe;
    snapshot.cbRoundChair = toBeat.empty() ? kMe : kPrevious;
    snapshot.cbRoundHasOut = !toBeat.empty();
    snapshot.seats[kPrevious].sLastOut = play(toBeat);
    for (const SSlandlordCard& card : cards(hand)) {
      snapshot.seats[kMe].lstHoldCards.push_back({card.cbValue, card.cbColor});
      if (card.IsWild()) snapshot.sLaiziCard = {card.cbValue, CARDTYPE_SPADE};
    }
    return snapshot;
  }

  std::string hand() const { return ranks(view.player(kMe).m_lstHoldCards); }
  std::string played() const { return ranks(view.player(kMe).sLastOut.lstCards); }
  std::string selection() const { return ranks(view.m_lstReadyOutCards); }

  bool submit(std::string_view selected) {
    view.m_lstReadyOutCards = cards(selected);
    return view.OnBtnOutcard();
  }

  CGameView& view = *CGameView::getGameView();
};

}  // namespace landlord
