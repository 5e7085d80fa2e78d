/*
 * Draws the bottom cards and the two opponents' open hands with small card frames. The constructor
 * creates the three bottom sprites and both hand nodes once; later calls change frames, refill the
 * hands or hide them. An open hand remembers how many cards it shows, and that count decides
 * whether it is rebuilt.
 */
#include "table/layers/cards/LayerSmallCard.h"

#include "core/Canvas.h"
#include "core/Seats.h"
#include "engine/Log.h"
#include "table/layers/SeatPlaces.h"
#include "table/layers/cards/MyCard.h"

namespace landlord {
namespace {

// Design points.
constexpr Point kFirstDiPai{603, 48}, kLeftHand{256, 290}, kRightHand{1020, 290};
constexpr float kDiPaiGap = 9;
constexpr int kColumns = 5;
constexpr float kColumnStep = 18, kRowStep = 20;
constexpr int kMostRows = 4;

}  // namespace

// The block uses the same steps as `SmallHandCard::show`, so the two must change together. Five
// columns span four steps of 18 plus a card's width, and four rows span three steps of 20 plus its
// height.
Rect openHandArea(int seat) {
  const Size card = Sprite::create("smallfangkuai1.png")->contentSize();
  const Size block{(kColumns - 1) * changeDX(kColumnStep) + card.width,
                   (kMostRows - 1) * changeDy(kRowStep) + card.height};
  const Point centre = ptp(seat == kLeftSeat ? kLeftHand : kRightHand);
  return {centre.x - block.width / 2, centre.y - block.height / 2, block.width, block.height};
}

Ref<SmallHandCard> SmallHandCard::create() {
  return make<SmallHandCard>();
}

void SmallHandCard::show(const CardList& hand) {
  if (hand.GetCount() == shownCount) return;
  shownCount = hand.GetCount();
  removeAllChildren();

  const auto cell = [](int column, int row) {
    return Point{static_cast<float>(column) * changeDX(kColumnStep),
                 static_cast<float>(-row) * changeDy(kRowStep)};
  };
  // Half the way from the first cell to the fifth column of the last row. For 17 cards that is
  // column 2, row 1.5, so the first card lies 36 left of the node and 30 above it in design
  // points. A short last row starts at the left.
  const Point middle = cell(kColumns - 1, (hand.GetCount() - 1) / kColumns) * 0.5f;
  int index = 0;
  for (const SSlandlordCard& card : hand) {
    addChild(MyCard::MyCardWithFrameName(card, true), cell(index % kColumns, index / kColumns) - middle);
    ++index;
  }
}

void SmallHandCard::hide() {
  // Zero makes the next hand draw even if it has as many cards as the last one.
  shownCount = 0;
  removeAllChildren();
}

Ref<LayerSmallCard> LayerSmallCard::create() {
  return make<LayerSmallCard>();
}

LayerSmallCard::LayerSmallCard() {
  Point place = ptp(kFirstDiPai);
  for (MyCard*& card : diPaiCards) {
    // This frame only gives the sprite a width for the spacing until a real card is set.
    card = addChild(MyCard::MyCardWithFrameName("smallfangkuai1.png", false, true), place);
    place.x += card->contentSize().width + changeDX(kDiPaiGap);
  }
  hideDiPai();
  handCards = {addChild(SmallHandCard::create(), ptp(kLeftHand)),
               addChild(SmallHandCard::create(), ptp(kRightHand))};
}

void LayerSmallCard::setDiPai(const CardList& cards) {
  auto sprite = diPaiCards.begin();
  for (const SSlandlordCard& card : cards) {
    if (sprite == diPaiCards.end()) return;
    // Changing the frame also makes the sprite visible, so the check has to come first.
    if (!card.IsValid()) return Log::info("LayerSmallCard::setDiPai 底牌无效");
    (*sprite++)->changeCardFrame(card);
  }
}

void LayerSmallCard::hideDiPai() {
  for (MyCard* card : diPaiCards) card->setVisible(false);
}

void LayerSmallCard::showPai(int chair, const CardList& hand) {
  const int seat = CommonFunction::GetChairEx(chair);
  if (seat == kLeftSeat) handCards[0]->show(hand);
  if (seat == kRightSeat) handCards[1]->show(hand);
}

void LayerSmallCard::hideSmallHandCard(int which) {
  if (which == kBothHands || which == 0) handCards[0]->hide();
  if (which == kBothHands || which == 1) handCards[1]->hide();
}

}  // namespace landlord
