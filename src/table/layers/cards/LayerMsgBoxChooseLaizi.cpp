#include "table/layers/cards/LayerMsgBoxChooseLaizi.h"

#include <algorithm>

#include "core/Canvas.h"
#include "engine/Director.h"
#include "table/controller/CGameView.h"
#include "table/layers/cards/MyCard.h"

namespace landlord {
namespace {

/// The row's cards stand a little in from the row's corner.
constexpr float kCardInset = 15;
/// What the box keeps on each side of a row that makes it grow, and the width of its frame's border.
constexpr float kBoxMargin = 44, kFrameBorder = 20;
// Design points.
constexpr Point kRows[] = {{480, 300}, {480, 360}};
constexpr Color kWildTint{255, 214, 90};

}  // namespace

Ref<ChooseCard> ChooseCard::create() {
  return make<ChooseCard>();
}

void ChooseCard::setCard(const CardList& cards) {
  removeAllChildren();
  const Size size = getCardSize(true);
  setContentSize({size.width * static_cast<float>(cards.GetCount()), size.height});

  Point place{changeDX(kCardInset), changeDy(kCardInset)};
  for (const SSlandlordCard& card : cards) {
    // With its own face a wild card would make both readings look alike.
    MyCard* sprite = addChild(make<MyCard>(MyCard::GetSmallCardImageByIndex(card), false, true), place);
    if (card.IsWild()) sprite->setTint(kWildTint);
    place.x += size.width;
  }
}

Ref<LayerMsgBoxChooseLaizi> LayerMsgBoxChooseLaizi::create() {
  return make<LayerMsgBoxChooseLaizi>();
}

LayerMsgBoxChooseLaizi::LayerMsgBoxChooseLaizi() : LayerDlgBase(winSize().width / 3, winSize().height / 3) {}

void LayerMsgBoxChooseLaizi::ShowChoose(PaiXingChooseType type) {
  chooseType = type;
  const float rowWidth = static_cast<float>(cardCount) * getCardSize(true).width;
  reset(std::max(winSize().width / 3, rowWidth + 2 * kBoxMargin), winSize().height / 3);

  choose0Item = addReading(0, [this] { onPaixing0(); });
  choose1Item = addReading(1, [this] { onPaixing1(); });
  show("");
}

MenuItem* LayerMsgBoxChooseLaizi::addReading(int row, Callback onChosen) {
  // Each reading shows its first `cardCount` cards.
  CardList cards;
  for (const SSlandlordCard& card : chooseCards[static_cast<size_t>(row)])
    if (cards.GetCount() < cardCount) cards.AddTail(card);
  Ref<ChooseCard> faces = ChooseCard::create();
  faces->setCard(cards);
  // A row that would cross the frame at its place moves in just enough to stay inside it.
  const Rect box = frameRect();
  const float left = box.x + kFrameBorder, right = box.right() - kFrameBorder;
  const float half = faces->contentSize().width / 2;
  const float shift = changeDX(kCardInset) - getCardSize(true).width / 2;  ///< Of the faces from the row.
  Point place = ptp(kRows[row]);
  place.x = std::clamp(place.x, left + half - shift, std::max(left + half - shift, right - half - shift));
  return addButton(faces, nullptr, std::move(onChosen), place, row);
}

void LayerMsgBoxChooseLaizi::onPaixing0() {
  hide();
  CGameView::getGameView()->OnButtonPaiXingChoose0(chooseType);
}

void LayerMsgBoxChooseLaizi::onPaixing1() {
  hide();
  CGameView::getGameView()->OnButtonPaiXingChoose1(chooseType);
}

}  // namespace landlord
