/*
 * Draws the own hand as overlapping card sprites and turns keys into raised cards, hints and
 * plays. SetMyCard rebuilds the row from a list; after that the selection lives in the sprites
 * themselves, as their raised state, and is collected again when needed. The cursor is an index
 * into the same row. Plays and hints pass to and from the controller through its
 * m_lstReadyOutCards, while `tipMode` and `tipShown` remember between keys whether the raised
 * cards came from a hint.
 */
#include "table/layers/cards/LayerMyCards.h"

#include <algorithm>

#include "core/GameSound.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/scene/Action.h"
#include "table/controller/CGameView.h"
#include "table/layers/cards/MyCard.h"
#include "table/screen/SceneNetGame.h"

namespace landlord {
namespace {

constexpr float kHandY = 0.17f;  ///< Of the window's height.

// From one card to the next, as fractions of a card's width.
constexpr int kFullHand = 20;
constexpr float kFullHandSpace = 0.32f;
constexpr float kSpacePerMissingCard = 0.01f;
constexpr float kSpreadSpace = 0.5f;
constexpr float kFullHandNarrowSpace = 0.325f;
constexpr float kNarrowSpacePerMissingCard = 0.015f;

constexpr int kSpreadReach = 3;  ///< Cards to either side.
constexpr float kSpreadSeconds = 0.16f;

float spaceFor(int count) {
  // Fewer cards overlap less: 20 cards stand 0.32 of a width apart, 17 cards 0.35. Above 20 the
  // space stays at 0.32.
  return kFullHandSpace + kSpacePerMissingCard * static_cast<float>(std::max(kFullHand - count, 0));
}

/// The space of the cards that give way to a spread.
float narrowSpace(int count) {
  const float space =
      kFullHandNarrowSpace + kNarrowSpacePerMissingCard * static_cast<float>(kFullHand - count);
  // Never wider than the normal space: for 17 cards the formula gives 0.37, and 0.35 is used.
  return std::min(space, spaceFor(count));
}

bool standsFor(const SSlandlordCard& held, const SSlandlordCard& wanted) {
  // A wild card in a play may carry the value that it stands for, so any held wild card will do;
  // other cards must match exactly.
  return wanted.IsWild() ? held.IsWild() : held == wanted;
}

}  // namespace

Ref<LayerMyCards> LayerMyCards::create() {
  return make<LayerMyCards>();
}

LayerMyCards::LayerMyCards() : gameView(CGameView::getGameView()) {
  Log::debug("LayerMyCards::init myCardArray addr = {}", static_cast<const void*>(&myCardArray));
  setKeysEnabled(true);
}

void LayerMyCards::SetMyCard(const CardList& hand, bool sorted) {
  const int count = hand.GetCount();
  // Redrawing would replace the sprites and so lose which of them are raised. A caller that has
  // reordered the same number of cards passes `sorted` to get its redraw.
  if (!sorted && count == cardCount) {
    Log::debug("LayerMyCards::SetMyCard 非排序,而且牌的数量不变，不要刷新自己的牌");
    return;
  }
  Log::debug("LayerMyCards::SetMyCard 刷新自己的牌");
  myCardList = hand;
  // Must come before `cardCount` is set below, as it resets the count to zero.
  InitForReady();

  // An invisible card, there to give the size from which the row is laid out.
  measureCard = addChild(MyCard::MyCardWithFrameName("heitao1.png", false, false));
  measureCard->setVisible(false);
  cardSize = measureCard->contentSize();
  cardCount = count;
  cardSpace = spaceFor(count);
  // Each card but the last shows just its space, and the last its full width: 17 cards take 16 *
  // 0.35 + 1 = 6.6 widths, centred in the window.
  leftX = (winSize().width - cardSize.width * (static_cast<float>(count - 1) * cardSpace + 1)) / 2;
  cardsTopY = winSize().height * kHandY + cardSize.height / 2;
  Point place{leftX + cardSize.width / 2, winSize().height * kHandY};
  for (const SSlandlordCard& card : hand) {
    MyCard* sprite = addChild(MyCard::MyCardWithFrameName(card, false));
    sprite->overlapScale = cardSpace;
    sprite->setOriginPos(place);
    myCardArray.push_back(sprite);
    place.x += cardSize.width * cardSpace;
  }
  setTouchEnabled(false);
}

void LayerMyCards::RefleshMyCard(int index) {
  const int count = static_cast<int>(myCardArray.size());
  const float width = getCardSize(false).width;
  // Holds one offset per card, starting from 0, so it is not empty even for an empty hand and
  // `back` stays valid.
  std::vector<float> offsets{0};
  for (int i = 0; i + 1 < count; ++i) {
    // Gap i lies to the right of card i. For index 8 of 17 cards, gaps 5 to 11 widen to 0.5 and
    // the other nine stay at 0.35.
    const bool spread = std::abs(i - index) <= kSpreadReach;
    offsets.push_back(offsets.back() + width * (spread ? kSpreadSpace : narrowSpace(count)));
  }
  const float firstX = (winSize().width - offsets.back()) / 2;
  for (size_t i = 0; i < myCardArray.size(); ++i) {
    MyCard& card = *myCardArray[i];
    // Stores the place that the card is moving to, since its position lags behind during the move.
    // The height is kept, so raised cards stay up.
    card.layoutX = firstX + offsets[i];
    card.runAction(act::moveTo(kSpreadSeconds, {card.layoutX, card.position().y}));
  }
}

void LayerMyCards::InitForReady() {
  // The sprites are children of the layer, so the pointers to them are dropped before the children
  // go.
  myCardArray.clear();
  measureCard = nullptr;
  cardCount = 0;
  removeAllChildren();
}

void LayerMyCards::ResetMyCards() {
  gameView->m_lstReadyOutCards.RemoveAll();
  for (MyCard* card : myCardArray) card->onTouchIn();
}

std::vector<MyCard*> LayerMyCards::cardsFor(const CardList& play) const {
  // Wild cards are all alike, so those that are up already must be the ones that count.
  std::vector<MyCard*> free = myCardArray;
  std::ranges::stable_partition(free, &MyCard::isRaised);

  std::vector<MyCard*> found;
  for (const SSlandlordCard& wanted : play) {
    const auto match =
        std::ranges::find_if(free, [&](MyCard* held) { return standsFor(held->card(), wanted); });
    // A wanted card that the hand lacks is skipped, so the result can be shorter than the play.
    if (match == free.end()) continue;
    found.push_back(*match);
    // Takes the sprite out of the running, so that two wild cards in a play find two different
    // sprites.
    free.erase(match);
  }
  return found;
}

void LayerMyCards::SelectMyCardByTip(const CardList& hint) {
  // Only raises cards; whoever wants the hint alone must lower the others first, as showNextHint
  // does.
  for (MyCard* card : cardsFor(hint)) {
    card->onTouchOut();
    card->setTint(kWhite);
  }
}

void LayerMyCards::AITouchOutCard() {
  CardList selection = raisedCards();
  // Moves the cursor's card to the end of the selection, or adds it if it is missing: 9 8 7 with
  // the cursor's card 9 becomes 8 7 9.
  if (POSITION anchor = selection.Find(cursorCard)) selection.RemoveAt(anchor);
  selection.AddTail(cursorCard);

  const CARD_SUIT& toBeat = gameView->playToBeat();
  CARD_SUIT result;
  const bool found =
      toBeat.cbCardCount != 0
          ? DudovOvaroverErove::GetSuitToKillByAppointedCards(myCardList, result, toBeat, selection)
          : DudovOvaroverErove::GetSuitForFirstRing(myCardList, result, selection, cursorCard);
  // Without a completion the cards stay as the player raised them.
  if (!found) return;
  for (MyCard* card : cardsFor(result.lstCards)) card->onTouchOut();
}

void LayerMyCards::OutCard() {
  // The controller is given the selection through this list, so it must be filled before the call.
  gameView->m_lstReadyOutCards = raisedCards();
  gameView->OnBtnOutcard();
}

MyCard* LayerMyCards::cardAt(int index) const {
  return index >= 0 && index < std::ssize(myCardArray) ? myCardArray[static_cast<size_t>(index)] : nullptr;
}

void LayerMyCards::ChangeCardColor(int index) {
  if (MyCard* card = cardAt(index)) card->setTint(kWhite);
}

void LayerMyCards::SetCardCursor(int index) {
  if (myCardArray.empty()) return;
  ChangeCardColor(cursorIndex);
  // An index outside the hand, on either side, puts the cursor on the last card.
  cursorIndex = cardAt(index) ? index : static_cast<int>(myCardArray.size()) - 1;
  cardAtCursor()->setTint(kCursorTint);
}

void LayerMyCards::SetCursor_AfterOutcard() {
  if (myCardArray.empty()) return;
  const int count = static_cast<int>(myCardArray.size());
  const auto isLowered = [this](int i) { return !cardAt(i)->isRaised(); };
  // The hand may have shrunk below the old cursor. The search then goes down from there, and up
  // from the first card if that finds nothing: with cards 0, 2 and 3 up and the cursor on 3, it
  // stops at 1.
  int index = std::min(cursorIndex, count - 1);
  while (index >= 0 && !isLowered(index)) --index;
  if (index < 0) {
    index = 0;
    while (index < count && !isLowered(index)) ++index;
  }
  // With every card up, the cursor rests on the last one and no card shows it.
  if (index == count) {
    cursorIndex = count - 1;
    return;
  }
  SetCardCursor(index);
}

bool LayerMyCards::isCardSelected() const {
  return std::ranges::any_of(myCardArray, &MyCard::isRaised);
}

bool LayerMyCards::IsCursorCardSelected() const {
  return cardAtCursor() && cardAtCursor()->isRaised();
}

bool LayerMyCards::IsNowCanShunPai() const {
  CardList raised = raisedCards();
  CARD_SUIT play;
  // The raised cards must first form a play at all; whether it has to beat another is decided
  // after that.
  if (!DudovOvaroverErove::ConfirmCardsType(raised, play, gameView->getLaizi())) return false;
  const CARD_SUIT& toBeat = gameView->playToBeat();
  return isFreeOut || toBeat.cbCardCount == 0 || DudovOvaroverErove::IsBiggerThan(play, toBeat);
}

CardList LayerMyCards::raisedCards() const {
  CardList raised;
  for (const MyCard* card : myCardArray)
    if (card->isRaised()) raised.AddTail(card->card());
  return raised;
}

bool LayerMyCards::takesKeys() const {
  // Keys count only in the playing state, and not while something covers the table.
  return gameView->m_sEnvironment.nGameState == enGame_OutCard && !SceneNetGame::of(*this)->isCovered();
}

void LayerMyCards::keyEnterClicked() {
  if (!takesKeys()) return;
  GameSound::getGameSound()->playClick();
  if (isCardSelected()) OutCard();
}

void LayerMyCards::keyArrowClicked(Key arrow) {
  if (myCardArray.empty() || !takesKeys()) return;
  // After a play the index may lie beyond the shorter hand. Setting it again brings it back, so
  // the handlers below can use the cursor's card without a check.
  if (!cardAtCursor()) SetCardCursor(cursorIndex);
  switch (arrow) {
    case Key::Left: moveCursor(-1); break;
    case Key::Right: moveCursor(1); break;
    case Key::Up: raiseCursorCard(); break;
    default: takeBackOrHint(); break;
  }
}

void LayerMyCards::moveCursor(int step) {
  tipMode = false;
  // The first move after a hint lowers the cards; later moves leave the player's own selection up.
  if (std::exchange(tipShown, false)) ResetMyCards();
  const int count = static_cast<int>(myCardArray.size());
  // Adding `count` keeps the sum from going negative, so the cursor wraps: from 0 of 17 a step
  // left gives 16. The caller has ruled out an empty hand.
  SetCardCursor((cursorIndex + step + count) % count);
  refreshKeyTips();
}

void LayerMyCards::raiseCursorCard() {
  // From here on the selection is the player's own, so the next Down takes cards back instead of
  // asking for another hint.
  tipMode = tipShown = false;
  cardAtCursor()->onTouchOut();
  cursorCard = cardAtCursor()->card();
  if (isMyTurn) AITouchOutCard();
  refreshKeyTips();
}

void LayerMyCards::takeBackOrHint() {
  if (tipMode || !isCardSelected()) return showNextHint();
  // With the cursor on a raised card just that one goes down; otherwise the whole selection does.
  IsCursorCardSelected() ? cardAtCursor()->onTouchIn() : ResetMyCards();
  refreshKeyTips();
}

void LayerMyCards::showNextHint() {
  CGameView& view = *gameView;
  tipShown = true;
  const bool askedAgain = view.m_lstReadyOutCards.IsEmpty() || tipMode;
  // No hint is fetched in a round in which nobody has played yet, nor while the controller still
  // holds cards that did not come from a hint.
  if (!askedAgain || !view.m_sEnvironment.cbRoundHasOut) return;
  tipMode = true;
  // Lowers the previous hint and empties the list before OnBtnTip, so that the cards raised next
  // are the new hint alone.
  ResetMyCards();
  view.OnBtnTip();
  SelectMyCardByTip(view.m_lstReadyOutCards);
  // Without a hint the turn has been passed, and the key tips have gone with it.
  if (isMyTurn && isCardSelected()) SceneNetGame::of(*this)->SetOkKeyTips();
}

void LayerMyCards::refreshKeyTips() const {
  // The key tips belong to the own turn; cards may be raised outside it without showing them.
  if (!isMyTurn) return;
  SceneNetGame* table = SceneNetGame::of(*this);
  table->SetDownAndUpKeyTips();
  table->SetOkKeyTips();
}

}  // namespace landlord
