/*
 * Redraws from the controller's state what each seat last did in the trick: a row of cards, the
 * pass marker or nothing. A refresh drops all children and walks the view seats, giving each new
 * child its seat as tag. The two side rows are then found by that tag and shrunk together if they
 * would collide. One flag, shared by the refresh and the reset, decides whether a refresh is
 * swallowed.
 */
#include "table/layers/cards/LayerOutCards.h"

#include <utility>

#include "core/Canvas.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "table/controller/CGameView.h"
#include "table/layers/SeatPlaces.h"
#include "table/layers/cards/MyCard.h"

namespace landlord {
namespace {

constexpr float kCardScale = 0.8f;
constexpr Point kFlyInFrom[kChairCount] = {{0, -50}, {-50, 0}, {50, 0}};  ///< Design offsets, y up.

// Fractions of the window.
constexpr float kCardStep = 0.03f;
constexpr float kOwnRowY = 0.44f, kSideRowY = 0.74f;
// A side seat's row moves towards the middle while that seat's hand lies open.
constexpr float kLeftRowX = 0.16f, kLeftRowXOpenHand = 0.24f;
constexpr float kRightRowX = 0.82f, kRightRowXOpenHand = 0.75f;

const SuperLandlordPlayer& playerAt(int seat) {
  const CGameView* view = CGameView::getGameView();
  return view->player(CommonFunction::GetOrignalChair(view->m_myChair, seat));
}

bool isToAct(int seat) {
  const CGameView* view = CGameView::getGameView();
  return CommonFunction::GetChair(view->m_myChair, view->m_sEnvironment.cbCurrOutCard) == seat;
}

// A side seat's play counts only once the round has a play, while the own seat is exempt from that
// test. The seat whose turn it is shows nothing, so its earlier cards vanish when the turn reaches
// it.
bool showsPlay(int seat) {
  const bool inTrick = seat == kOwnSeat || CGameView::getGameView()->m_sEnvironment.cbRoundHasOut;
  return inTrick && !isToAct(seat) && !playerAt(seat).sLastOut.lstCards.IsEmpty();
}

/// Puts a side seat's row at its own edge: the left row starts there, the right one ends there.
void placeSideRow(Node& row, int seat) {
  const bool left = seat == kLeftSeat;
  const bool openHand = CGameView::getGameView()->isMingPai(seat);
  const float x =
      left ? (openHand ? kLeftRowXOpenHand : kLeftRowX) : (openHand ? kRightRowXOpenHand : kRightRowX);
  row.setAnchor(left ? kAnchorLeft : kAnchorRight);
  row.setPosition(changePoint(x, kSideRowY));
}

/// Two side rows that would overlap shrink by one factor, until they just meet.
void fitSideRows(Node* left, Node* right) {
  if (!left || !right) return;
  // The anchors put each position on the row's outer edge, so their distance is all the room there
  // is. With edges at 160 and 820 the room is 660; rows of 400 and 480 need 880, so both scale by
  // 0.75 to 300 and 360.
  const float room = right->position().x - left->position().x;
  const float widths = left->contentSize().width + right->contentSize().width;
  if (widths <= room) return;
  left->setScale(room / widths);
  right->setScale(room / widths);
}

}  // namespace

float getCardListWidth(const CardList& cards, float step, float scale) {
  if (cards.IsEmpty()) return 0;
  // The step is not scaled, only the card is: five cards 100 wide, 30 apart at 0.8, take 4 * 30 +
  // 80 = 200.
  return static_cast<float>(cards.GetCount() - 1) * step + getCardSize(false).width * scale;
}

Ref<OutCardItem> OutCardItem::create() {
  return make<OutCardItem>();
}

void OutCardItem::show(const CardList& cards, bool animate, int seat) {
  removeAllChildren();
  const float step = winSize().width * kCardStep;
  const Size cardSize = getCardSize(false);
  // Anchoring and the fitting of the side rows both work from this size, so it has to match the
  // cards laid out below.
  setContentSize({getCardListWidth(cards, step, kCardScale), cardSize.height * kCardScale});
  setAnchor(kAnchorLeft);

  Point place = cardSize.centre() * kCardScale;
  for (const SSlandlordCard& card : cards) {
    MyCard* sprite = addChild(MyCard::MyCardWithFrameName(card, false), place);
    // Scale and resting place must be set before `play`, which takes the current scale as the one
    // to return to.
    sprite->setScale(kCardScale);
    place.x += step;
    if (!animate) continue;
    if (isChair(seat)) sprite->setMoveOrgPos(rptrp(kFlyInFrom[seat]));
    sprite->play();
    Log::debug("OutCardItem::show 1");
  }
}

Ref<LayerOutCards> LayerOutCards::create() {
  return make<LayerOutCards>();
}

void LayerOutCards::SetOutCard(bool skipNext) {
  // The flag is used up before anything else, so a swallowed call also loses its own `skipNext`.
  // After a call with true, the second call does nothing and the third draws.
  if (std::exchange(skipNextRefresh, false)) return;
  skipNextRefresh = skipNext;

  removeAllChildren();
  for (int seat = 0; seat < kChairCount; ++seat) {
    if (showsPlay(seat))
      showPlay(seat);
    else if (playerAt(seat).bPass && !isToAct(seat))
      addChild(Sprite::create("unout_text.png"), passPlace(seat), 0, seat);
  }
  fitSideRows(childByTag<OutCardItem>(kLeftSeat), childByTag<OutCardItem>(kRightSeat));
}

void LayerOutCards::InitForReady() {
  skipNextRefresh = false;
  removeAllChildren();
}

void LayerOutCards::showPlay(int seat) {
  const int latestSeat = CommonFunction::GetChairEx(CGameView::getGameView()->m_sEnvironment.cbLastOutChair);
  OutCardItem* row = addChild(OutCardItem::create(), 0, seat);
  // Only the most recent play is animated; the other rows are rebuilt in place.
  row->show(playerAt(seat).sLastOut.lstCards, seat == latestSeat, seat);
  if (seat != kOwnSeat) return placeSideRow(*row, seat);
  row->setAnchor(kAnchorCentre);
  row->setPosition(changePoint(0.5f, kOwnRowY));
}

}  // namespace landlord
