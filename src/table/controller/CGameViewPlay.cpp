// The road of a play: the selection's wild card gets its value, then the play is checked, sent and shown.
// The hand's own wild card always keeps its face value; only the selection's copy changes.
#include <algorithm>

#include "core/Canvas.h"
#include "core/GameSound.h"
#include "engine/Log.h"
#include "net/NetManager.h"
#include "table/controller/CGameView.h"
#include "table/controller/Snapshot.h"
#include "table/controller/TipPoints.h"
#include "table/controller/WildCard.h"
#include "table/layers/cards/LayerAnimation.h"
#include "table/layers/cards/LayerMsgBoxChooseLaizi.h"
#include "table/layers/cards/LayerMyCards.h"
#include "table/layers/cards/LayerOutCards.h"
#include "table/layers/seats/LayerMark.h"
#include "table/screen/SceneNetGame.h"

namespace landlord {
namespace {

constexpr float kWrongCardsSeconds = 1;

}  // namespace

bool CGameView::OnBtnOutcard() {
  if (!isMyTurn()) {
    Log::debug("m_myChair = {}", m_myChair);
    Log::debug("CGameView::OnBtnOutcard m_myChair != m_sEnvironment.cbCurrOutCard");
    // Left behind, the selection would keep the next Down from hinting.
    m_lstReadyOutCards.RemoveAll();
    return false;
  }
  if (m_lstReadyOutCards.IsEmpty()) {
    Log::debug("CGameView::OnBtnOutcard m_lstReadyOutCards.GetCount() <= 0");
    return false;
  }
  if (!resolveWildCard()) {
    m_lstReadyOutCards.RemoveAll();  // The chooser keeps its own copy.
    return false;
  }
  return OnBtnOutcard_Step2();
}

/// False while the chooser has to decide.
bool CGameView::resolveWildCard() {
  if (isFreeLead()) return !ConfirmGuidCard(m_lstReadyOutCards, {});
  for (const int chair : {ClockWise(m_myChair), AntiClockWise(m_myChair)}) {
    const CARD_SUIT& toBeat = player(chair).sLastOut;
    if (!toBeat.lstCards.IsEmpty() && ConfirmGuidCard(m_lstReadyOutCards, toBeat)) return false;
  }
  return true;
}

bool CGameView::ConfirmGuidCard(CardList& selection, const CARD_SUIT& toBeat) {
  if (!m_cLogic.HaveGuidCard(selection)) return false;
  const WildCardReadings readings = readWildCard(selection, toBeat, getLaizi().cbValue);
  if (!readings.question) {
    setWildCard(selection, readings.values[0], getLaizi().cbValue);
    return false;
  }
  _chooserSelection = selection;
  m_cbGuidValue = readings.values;
  if (readings.question == PaiXing_FourCards) m_cbTripleGuidValue = readings.values[1];
  if (_pUI) {
    LayerMsgBoxChooseLaizi* chooser = _pUI->getLayerMsgBoxChooseLaizi();
    chooser->setCardCount(readings.rows[0].GetCount());
    chooser->chooseCards = readings.rows;
    chooser->ShowChoose(*readings.question);
  }
  return true;
}

void CGameView::OnButtonPaiXingChoose0(PaiXingChooseType type) {
  playReading(type == PaiXing_FourCards ? getLaizi().cbValue : m_cbGuidValue[0]);
}

void CGameView::OnButtonPaiXingChoose1(PaiXingChooseType type) {
  playReading(type == PaiXing_FourCards ? m_cbTripleGuidValue : m_cbGuidValue[1]);
}

void CGameView::playReading(int value) {
  const auto selection = std::exchange(_chooserSelection, std::nullopt);
  if (!selection) return;
  m_lstReadyOutCards = *selection;
  setWildCard(m_lstReadyOutCards, value, getLaizi().cbValue);
  OnBtnOutcard_Step2();
}

void CGameView::closeChooser() {
  if (std::exchange(_chooserSelection, std::nullopt) && _pUI) _pUI->getLayerMsgBoxChooseLaizi()->hide();
}

bool CGameView::OnBtnOutcard_Step2() {
  if (!isMyTurn()) {
    m_lstReadyOutCards.RemoveAll();
    return false;
  }
  CARD_SUIT play;
  if (!takePlayFromHand(play)) {
    // A refused play leaves its cards raised but no selection, so that the next Down hints.
    m_lstReadyOutCards.RemoveAll();
    return false;
  }
  sendPlay(play);
  return true;
}

/// Types the selection and, if it may be played, takes it out of the hand.
bool CGameView::takePlayFromHand(CARD_SUIT& play) {
  if (!m_cLogic.ConfirmCardsType(m_lstReadyOutCards, play, getLaizi())) {
    Log::info("所选牌不符合出牌规则，请点击“提示”按钮!");
    if (_pUI)
      _pUI->getLayerMark()->showTipLabel({}, ptp(kTipCentre), "Tips_wrong_cards.png", kWrongCardsSeconds);
    return false;
  }
  const auto beats = [&](int chair) {
    const CARD_SUIT& other = player(chair).sLastOut;
    return other.lstCards.IsEmpty() || m_cLogic.IsBiggerThan(play, other);
  };
  if (!isFreeLead() && !(beats(ClockWise(m_myChair)) && beats(AntiClockWise(m_myChair)))) {
    Log::info("所选的牌没有大过上一手牌!");
    return false;
  }
  if (!std::ranges::all_of(play.lstCards, &SSlandlordCard::IsValid) ||
      !m_cLogic.RemoveCardSuit(me().m_lstHoldCards, play)) {
    Log::warning("出牌有误!");
    return false;
  }
  return true;
}

/// The table moves on at once, without waiting for the server's snapshot.
void CGameView::sendPlay(const CARD_SUIT& play) {
  endDecision();
  me().sLastOut = play;
  m_sEnvironment.cbLastOutChair = static_cast<std::uint8_t>(m_myChair);
  m_sEnvironment.cbCurrOutCard = static_cast<std::uint8_t>(AntiClockWise(m_myChair));
  m_lstReadyOutCards.RemoveAll();
  m_lstNextTip.RemoveAll();

  Log::debug("发送出牌命令");
  NetManager::getNetManager()->sendGameCmd(wire::GameCmd::OutCard, wire::encode(toWire(play)));
  GameSound::getGameSound()->playOutCard(m_myChair, play);
  if (!_pUI) return;
  LayerMyCards* hand = _pUI->getLayerMyCards();
  hand->SetMyCard(myCards(), false);
  hand->SetCursor_AfterOutcard();
  hand->isMyTurn = false;
  _pUI->getLayerOutCards()->SetOutCard(true);
  _pUI->getLayerAnimation()->play(m_myChair, play);
}

}  // namespace landlord
