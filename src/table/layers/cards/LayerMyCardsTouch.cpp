// The own hand's selection by taps and sweeps.
#include <cmath>

#include "core/GameSound.h"
#include "engine/Log.h"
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

bool LayerMyCards::ccTouchBegan(const Touch& touch) {
  touchBeganX = convertToNodeSpace(touch.location).x;
  return true;
}

// A height above the lowered cards marks nothing, so a finger that wanders off the top pauses the
// sweep. The test stands here because the sweep's search ignores height for the overlapped cards.
void LayerMyCards::ccTouchMoved(const Touch& touch) {
  const Point point = convertToNodeSpace(touch.location);
  if (point.y <= cardsTopY) touchSelectCard(point);
}

void LayerMyCards::touchSelectCard(Point point) {
  MyCard* card = FindTheCardTouched(point, false);
  // Passing over a marked card again changes nothing, so a sweep back and forth toggles each card
  // once.
  if (!card || card->dragMark) return;
  card->dragMark = true;
  card->setTint(kCursorTint);
}

void LayerMyCards::ccTouchEnded(const Touch& touch) {
  SceneNetGame* table = SceneNetGame::of(*this);
  table->getLayerHead()->hideUserInfo();
  const Point point = convertToNodeSpace(touch.location);
  // Only the start and the end of the movement are compared. A sweep that returns to within 15 of
  // its start is a tap, and its marks are dropped below.
  if (std::abs(point.x - touchBeganX) <= kTapSlack)
    IstouchCards(point);
  else
    finishSweep();
  clearDragMarks();
  table->getGameMenu()->switchEnable(isCardSelected());
}

MyCard* LayerMyCards::FindTheCardTouched(Point point, bool tap) const {
  // Each card but the last is hit only on the strip that the next one leaves uncovered.
  for (MyCard* card : myCardArray) {
    const Rect box = card->boundingBox();
    if (card == myCardArray.back()) return box.contains(point) ? card : nullptr;
    // A card 100 wide with an `overlapScale` of 0.4 is hit from its left edge to 40 beyond it. A
    // raised card has a higher top, so a tap on the part that sticks out still finds it.
    if (point.x >= box.x && point.x <= box.x + box.width * card->overlapScale &&
        (!tap || point.y <= box.top()))
      return card;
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
  Log::debug("--touch size={} --\n", play.GetCount());
  // Raised before the controller is asked, so the card stays up even when no play comes of it.
  tapped.onTouchOut();
  if (CGameView::getGameView()->GetModifyCard(play, kModifyTap)) {
    Log::debug("--touch 222 size={} --\n", play.GetCount());
    raiseOnly(play);
  }
}

void LayerMyCards::finishSweep() {
  CardList play;
  for (const MyCard* card : myCardArray)
    if (card->dragMark) play.AddTail(card->card());
  // Shorter sweeps never reach the controller. They toggle card by card: over three cards of which
  // one is raised, two go up and one goes down.
  if (play.GetCount() >= kCardsToCompleteSweep && CGameView::getGameView()->GetModifyCard(play, kModifySweep))
    raiseOnly(play);
  else
    for (int index = 0; index < std::ssize(myCardArray); ++index)
      if (cardAt(index)->dragMark) DelayTouchOut(index);
  Log::debug("------------cards touchEnd");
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
  for (MyCard* card : myCardArray) card->onTouchIn();
  for (MyCard* card : chosen) card->onTouchOut();
}

void LayerMyCards::clearDragMarks() {
  // Unmarked cards keep whatever tint they have.
  for (MyCard* card : myCardArray)
    if (std::exchange(card->dragMark, false)) card->setTint(kWhite);
}

}  // namespace landlord
