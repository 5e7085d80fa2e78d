#include "server/game/Hand.h"

#include <algorithm>

#include "rules/DudovOvaroverErove.h"

namespace landlord::server {
namespace {

using Rules = DudovOvaroverErove;

constexpr int kRobFactor = 2;
constexpr int kBombFactor = 2;
constexpr int kEarlyShowFactor = 4;
constexpr int kLateShowFactor = 2;
constexpr int kLargestByteFactor = 128;
constexpr std::uint8_t kShowRobBadge = 225;

}  // namespace

CardList fromWire(const wire::Cards& cards) {
  CardList list;
  for (const wire::Card& card : cards) list.AddTail({card.cbValue, card.cbColor});
  return list;
}

wire::Cards toWire(const CardList& cards) {
  wire::Cards list;
  for (const SSlandlordCard& card : cards) list.push_back({card.cbValue, card.cbColor});
  return list;
}

Hand::Hand(Deal deal, Stakes stakes, std::array<std::int32_t, kChairs> beans)
    : m_deal(std::move(deal)), m_stakes(stakes), m_beans(beans) {
  for (CardList& hand : m_deal.hands) Rules::SortCards(hand);
  m_doubling.fill(wire::kDoubleUndecided);
  m_open.nGameState = enGame_Bid;
  m_open.cbCurrOutCard = m_deal.firstCaller;
}

bool Hand::awaits(int chair) const {
  if (state() == enGame_Double)
    return chair != m_open.cbLandlordChair && m_doubling[chair] == wire::kDoubleUndecided;
  return isTurn(enGame_Bid, chair) || isTurn(enGame_Rob, chair) || isTurn(enGame_OutCard, chair);
}

bool Hand::call(int chair, bool wants) {
  if (!isTurn(enGame_Bid, chair)) return false;
  m_open.cbCallState[chair] = wants ? wire::kBidCall : wire::kBidPass;
  if (wants) {
    m_caller = m_claimant = chair;
    m_open.nGameState = enGame_Rob;
    offerRobAfter(chair);
  } else if (chairAfter(chair) == m_deal.firstCaller) {
    m_open.nGameState = enGame_Free;
  } else {
    m_open.cbCurrOutCard = chairAfter(chair);
  }
  return true;
}

bool Hand::rob(int chair, bool wants) {
  if (!isTurn(enGame_Rob, chair) || (wants && !canPay(chair, m_stakes.robCost))) return false;
  m_open.seats[chair].cbRobState = wants ? wire::kRob : wire::kRobPass;
  m_open.cbRobMark[chair] = kShowRobBadge;
  if (wants) {
    m_claimant = chair;
    m_open.seats[chair].nBeanCost -= m_stakes.robCost;
    m_open.nMultiple *= kRobFactor;
    m_open.sGameEndInfor.cbRobMultiple[chair] = kRobFactor;
  }
  chair == m_caller ? crownLandlord() : offerRobAfter(chair);
  return true;
}

// Whoever has not declined to call may rob once; a caller who was robbed has the last word.
void Hand::offerRobAfter(int chair) {
  int next = chairAfter(chair);
  while (m_open.cbCallState[next] == wire::kBidPass) next = chairAfter(next);
  if (next == m_claimant) return crownLandlord();
  m_open.cbCurrOutCard = next;
}

void Hand::crownLandlord() {
  const auto markWildCards = [this](CardList& cards) {
    for (SSlandlordCard& card : cards)
      if (card.cbValue == m_deal.wildValue) card.cbColor = CARDTYPE_GUID;
    Rules::SortCards(cards);
  };
  m_deal.hands[m_claimant].AddTail(m_deal.bottom);
  std::ranges::for_each(m_deal.hands, markWildCards);
  markWildCards(m_deal.bottom);

  m_open.nGameState = enGame_Double;
  m_open.cbLandlordChair = m_open.cbCurrOutCard = m_open.cbRoundChair = m_claimant;
  m_open.lstDiPai = toWire(m_deal.bottom);
  // The card that is turned up is a natural one: clients draw every wild card in its colour.
  if (m_deal.wildValue != kNoCard)
    m_open.sLaiziCard = {static_cast<std::uint8_t>(m_deal.wildValue), CARDTYPE_HEART};
}

bool Hand::decideDouble(int chair, std::uint8_t decision) {
  if (state() != enGame_Double || !awaits(chair)) return false;
  if (decision < wire::kDouble || decision > wire::kSuperDouble) return false;
  if (decision == wire::kSuperDouble) {
    if (!canPay(chair, m_stakes.superDoubleCost)) return false;
    m_open.seats[chair].nBeanCost -= m_stakes.superDoubleCost;
  }
  m_doubling[chair] = decision;
  // The two decisions that double are numbered after their factors.
  if (decision != wire::kNoDouble) m_open.sGameEndInfor.cbDoubleMultiple[chair] = decision;
  return true;
}

bool Hand::showCards(int chair) {
  if (state() > enGame_OutCard || m_open.seats[chair].bMingPai) return false;
  const int factor = state() == enGame_Bid ? kEarlyShowFactor : kLateShowFactor;
  m_open.seats[chair].bMingPai = true;
  m_open.nMultiple *= factor;
  m_open.sGameEndInfor.cbMingPaiMultiple *= factor;
  return true;
}

void Hand::beginPlay() {
  m_open.nGameState = enGame_OutCard;
  m_open.cbFirstOut = true;
}

// A wild card stands for no joker, and wild cards by themselves count only at their own value.
bool Hand::usesWildCardsFairly(const CardList& cards) const {
  const bool allWild = Rules::HaveGuidCard(cards) == cards.GetCount();
  return std::ranges::all_of(cards, [&](const SSlandlordCard& card) {
    if (!card.IsWild()) return true;
    return allWild ? card.cbValue == m_deal.wildValue : card.cbValue >= kThree && card.cbValue <= kTwo;
  });
}

bool Hand::play(int chair, const CardList& cards) {
  if (!isTurn(enGame_OutCard, chair) || !usesWildCardsFairly(cards)) return false;
  CardList ordered = cards;
  CARD_SUIT play;
  if (!Rules::ConfirmCardsType(ordered, play, {m_deal.wildValue, CARDTYPE_GUID})) return false;
  if (m_open.cbRoundHasOut && !Rules::IsBiggerThan(play, m_toBeat)) return false;
  if (!Rules::RemoveCardSuit(m_deal.hands[chair], play)) return false;

  // The passes that ended the trick before have stayed on show until now.
  if (!m_open.cbRoundHasOut)
    for (wire::SnapshotSeat& seat : m_open.seats) seat.bPass = false;
  m_open.seats[chair].bPass = false;
  m_open.seats[chair].sLastOut = {play.cbSuitType, toWire(play.lstCards)};
  m_open.cbRoundHasOut = true;
  m_open.cbFirstOut = false;
  m_open.cbLastOutChair = m_trickHolder = chair;
  m_open.cbCurrOutCard = chairAfter(chair);
  ++m_playsMade[chair];
  if (play.IsBomb()) {
    m_open.nMultiple *= kBombFactor;
    m_open.sGameEndInfor.cbBombMultiple =
        std::min(m_open.sGameEndInfor.cbBombMultiple * kBombFactor, kLargestByteFactor);
  }
  m_toBeat = std::move(play);

  if (m_deal.hands[chair].IsEmpty()) {
    m_open.nGameState = enGame_LastOutCard;
    countSpring(chair == m_open.cbLandlordChair);
    score(chair == m_open.cbLandlordChair);
  }
  return true;
}

bool Hand::pass(int chair) {
  if (!isTurn(enGame_OutCard, chair) || !m_open.cbRoundHasOut) return false;
  m_open.seats[chair].bPass = true;
  m_open.seats[chair].sLastOut = {};
  m_open.cbLastOutChair = wire::kNoChair;  // Or the client would announce that play once more.
  m_open.cbCurrOutCard = chairAfter(chair);
  if (m_open.cbCurrOutCard == m_trickHolder) {
    m_open.seats[m_trickHolder].sLastOut = {};
    m_open.cbRoundChair = m_trickHolder;
    m_open.cbRoundHasOut = false;
    m_toBeat.Clear();
  }
  return true;
}

void Hand::countSpring(bool landlordWon) {
  const int landlord = m_open.cbLandlordChair;
  const int farmersPlays = m_playsMade[chairAfter(landlord)] + m_playsMade[chairAfter(chairAfter(landlord))];
  SGameEndInfor& factors = m_open.sGameEndInfor;
  if (landlordWon && farmersPlays == 0) factors.cbSpring = SGameEndInfor::kSpring;
  if (!landlordWon && m_playsMade[landlord] == 1) factors.cbAntiSpring = SGameEndInfor::kAntiSpring;
  m_open.nMultiple *= factors.cbSpring * factors.cbAntiSpring;
}

// Each farmer settles with the landlord. Nobody loses more beans than they have.
void Hand::score(bool landlordWon) {
  const int landlord = m_open.cbLandlordChair;
  const int farmers[] = {chairAfter(landlord), chairAfter(chairAfter(landlord))};
  const std::int64_t stake = std::int64_t{m_stakes.baseScore} * m_open.nMultiple;
  const auto factorOf = [this](int farmer) { return m_open.sGameEndInfor.cbDoubleMultiple[farmer]; };

  m_open.seats[landlord].bWin = landlordWon;
  for (const int farmer : farmers) {
    const std::int64_t limit =
        landlordWon ? purse(farmer)
                    : purse(landlord) * factorOf(farmer) / (factorOf(farmers[0]) + factorOf(farmers[1]));
    const auto beans = static_cast<std::int32_t>(std::min(stake * factorOf(farmer), limit));
    m_open.seats[farmer].bWin = !landlordWon;
    m_open.seats[farmer].nScore = landlordWon ? -beans : beans;
    m_open.seats[landlord].nScore -= m_open.seats[farmer].nScore;
  }
}

wire::Snapshot Hand::snapshotFor(int viewer) const {
  wire::Snapshot snapshot = m_open;
  for (int chair = 0; chair < kChairs; ++chair) {
    wire::SnapshotSeat& seat = snapshot.seats[chair];
    const bool faceUp = viewer == chair || viewer == kReferee || seat.bMingPai || state() == enGame_End;
    seat.lstHoldCards = faceUp ? toWire(cards(chair)) : wire::Cards(cards(chair).GetCount());
  }
  return snapshot;
}

}  // namespace landlord::server
