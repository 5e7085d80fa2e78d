/*
 * Plays the deal as one repeated action on a single card back and lets the own hand grow from its
 * callbacks. Each of the 17 rounds visits the own, left and right seats; after the last one the
 * layer empties itself, reports to the server and marks the deal as done. `dealtCount` carries the
 * progress between rounds, and `cancel` resets it both before a start and after the end.
 */
#include "table/layers/cards/LayerFaPai.h"

#include "core/Canvas.h"
#include "core/GameSound.h"
#include "engine/scene/Action.h"
#include "engine/scene/Sprite.h"
#include "net/NetManager.h"
#include "table/controller/CGameView.h"
#include "table/layers/cards/LayerMyCards.h"
#include "table/layers/controls/GameMenu.h"
#include "table/screen/SceneNetGame.h"

namespace landlord {
namespace {

constexpr int kCardsPerSeat = 17;
constexpr float kFlightSeconds = 0.1f;
constexpr char kUprightBack[] = "fapai_updown.png", kSidewaysBack[] = "fapai_leftright.png";

// Design points.
constexpr Point kDeck{640, 200};
constexpr Point kOwnPlace{640, 390}, kLeftPlace{180, 200}, kRightPlace{1100, 200};

Action flyTo(Point seat) {
  // The move in no time puts the back on the deck again, so each flight starts there. A round of
  // three flights takes 0.3 s, and the whole deal about 5.1 s.
  return act::sequence({act::moveTo(0, ptp(kDeck)), act::moveTo(kFlightSeconds, ptp(seat))});
}

}  // namespace

Ref<LayerFaPai> LayerFaPai::create() {
  return make<LayerFaPai>();
}

void LayerFaPai::play() {
  cancel();
  addChild(Sprite::create("fapai_deck.png"), ptp(kDeck));
  cardBack = addChild(Sprite::create(kUprightBack), ptp(kDeck));
  const Action round =
      act::sequence({flyTo(kOwnPlace), act::call([this] { moveDownCallBack(); }), flyTo(kLeftPlace),
                     flyTo(kRightPlace), act::call([this] { moveRightCallBack(); })});
  cardBack->runAction(
      act::sequence({act::repeat(round, kCardsPerSeat), act::call([this] { playOverCallBack(); })}));
}

void LayerFaPai::cancel() {
  removeAllChildren();
  // `cardBack` points to one of the removed children and must not outlive them.
  cardBack = nullptr;
  dealtCount = 0;
}

void LayerFaPai::moveDownCallBack() {
  // The back has just reached the own seat; the next two flights go sideways.
  cardBack->setFrame(kSidewaysBack);
  CardList dealt;
  // Counts before asking, so the first round shows one card and the last one 17. The changed count
  // also gets the new hand past the check in SetMyCard for an unchanged one.
  CGameView::getGameView()->getHoldCardByCardCount(dealt, ++dealtCount);
  SceneNetGame::of(*this)->getLayerMyCards()->SetMyCard(dealt, false);
  GameSound::getGameSound()->playFaiPai();
}

void LayerFaPai::moveRightCallBack() {
  cardBack->setFrame(kUprightBack);
}

void LayerFaPai::playOverCallBack() {
  cancel();
  NetManager::getNetManager()->sendGameCmd(wire::GameCmd::DealFinished);
  SceneNetGame* table = SceneNetGame::of(*this);
  table->getGameMenu()->mingPaiItem->setVisible(false);
  table->SetCursor_Invalid();
  GameSound::getGameSound()->stopSoundReq();
  CGameView::getGameView()->m_sEnvironment.bDealDone = true;
}

}  // namespace landlord
