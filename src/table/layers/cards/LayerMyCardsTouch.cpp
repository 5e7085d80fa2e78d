// The own hand's selection by taps and sweeps.
#include <cmath>

#include "core/GameSound.h"
#include "table/controller/CGameView.h"
#include "table/layers/cards/LayerMyCards.h"
#include "table/layers/cards/MyCard.h"
#include "table/layers/controls/GameMenu.h"
#include "table/layers/seats/LayerHead.h"
#include "table/screen/SceneNetGame.h"

namespace landlord {
namespace {

constexpr float kTapSlack = 15;  ///< How far sideways a finger may move and still tap.
constexpr int kCardsToCompleteSweep = 5;

}  // namespace

void LayerMyCards::setTouchEnabled(bool enabled) {
  enabled ? registerTouches(0, true) : unregisterTouches();
}

void LayerMyCards::ccTouchMoved(const Touch& touch) {
  MyCard* card = FindTheCardTouched(convertToNodeSpace(touch.location));
  if (!card) return;
  card->dragMark = true;
  card->setTint(kCursorTint);
}

void LayerMyCards::ccTouchEnded(const Touch& touch) {
  SceneNetGame* table = SceneNetGame::of(*this);
  table->getLayerHead()->hideUserInfo();
  if (std::abs(touch.location.x - touch.start.x) <= kTapSlack)
    IstouchCards(convertToNodeSpace(touch.location));
  else
    finishSweep();
  clearDragMarks();
  table->getGameMenu()->switchEnable(isCardSelected());
}

MyCard* LayerMyCards::FindTheCardTouched(Point point) const {
  // Each card covers those to its left. One that is raised is still hit where it rested.
  for (auto card = _cards.rbegin(); card != _cards.rend(); ++card) {
    const Rect box = (*card)->boundingBox();
    if (point.x >= box.x && point.x <= box.right() && point.y <= box.top()) return *card;
  }
  return nullptr;
}

void LayerMyCards::IstouchCards(Point point) {
  MyCard* card = FindTheCardTouched(point);
  if (!card) return ResetMyCards();
  card->isRaised() ? card->onTouchIn() : TipCard(*card);
  GameSound::getGameSound()->playClick();
}

void LayerMyCards::TipCard(MyCard& tapped) {
  CardList play = raisedCards();
  play.AddHead(tapped.card());
  tapped.onTouchOut();
  if (CGameView::getGameView()->GetModifyCard(play, kModifyTap)) raiseOnly(play);
}

void LayerMyCards::finishSweep() {
  CardList play;
  for (const MyCard* card : _cards)
    if (card->dragMark) play.AddTail(card->card());
  if (play.GetCount() >= kCardsToCompleteSweep && CGameView::getGameView()->GetModifyCard(play, kModifySweep))
    return raiseOnly(play);
  for (int index = 0; index < std::ssize(_cards); ++index)
    if (cardAt(index)->dragMark) DelayTouchOut(index);
}

void LayerMyCards::DelayTouchOut(int index) {
  MyCard* card = cardAt(index);
  if (!card) return;
  card->onTouched();
  card->dragMark = false;
  card->setTint(kWhite);
}

void LayerMyCards::raiseOnly(const CardList& play) {
  const std::vector<MyCard*> chosen = cardsFor(play);
  for (MyCard* card : _cards) card->onTouchIn();
  for (MyCard* card : chosen) card->onTouchOut();
}

void LayerMyCards::clearDragMarks() {
  for (MyCard* card : _cards)
    if (std::exchange(card->dragMark, false)) card->setTint(kWhite);
}

}  // namespace landlord
