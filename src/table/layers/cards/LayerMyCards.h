// The player's own hand: a fan of cards with the remote's cursor on one of them.
//
// Left and right walk the cursor. Up raises its card and completes a play around it. Down takes back the
// card, then the whole selection, then asks for hints. Enter plays what is raised.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "rules/Card.h"

namespace landlord {

class CGameView;
class MyCard;

class LayerMyCards : public Layer {
 public:
  static constexpr Color kCursorTint{108, 222, 255};

  static Ref<LayerMyCards> create();
  LayerMyCards();

  /// Lays the hand out, lowered and without a cursor. Unless it was `sorted`, a hand of as many cards as
  /// are on show changes nothing.
  void SetMyCard(const CardList& hand, bool sorted);
  /// Spreads the seven cards around an index and draws the others together.
  void RefleshMyCard(int index);
  void RefleshMyCardAgain(int index) { RefleshMyCard(index); }
  /// Takes the tint off a card. This and the next ignore an index outside the hand.
  void ChangeCardColor(int index);
  /// Toggles a card that a sweep has marked, and unmarks it.
  void DelayTouchOut(int index);
  /// Takes every card away.
  void InitForReady();
  /// Lowers every card and empties the controller's selection.
  void ResetMyCards();
  /// Raises one card of the hand for each card of the hint. Any wild card stands for any other.
  void SelectMyCardByTip(const CardList& hint);
  /// Raises the rest of a play around the raised cards.
  void AITouchOutCard();
  /// Hands the raised cards to the controller to play.
  void OutCard();

  /// An index outside the hand means the last card.
  void SetCardCursor(int index);
  /// Puts the cursor on the nearest lowered card, looking left first.
  void SetCursor_AfterOutcard();

  bool isCardSelected() const;
  bool IsCursorCardSelected() const;
  /// Whether the raised cards form a play that may be played now.
  bool IsNowCanShunPai() const;
  /// From left to right.
  const std::vector<MyCard*>& cards() const { return myCardArray; }
  CardList raisedCards() const;

  void keyEnterClicked() override;
  void keyArrowClicked(Key arrow) override;

  /// Selection by taps and sweeps. Off at first and again after every layout.
  void setTouchEnabled(bool enabled);
  bool ccTouchBegan(const Touch& touch) override;
  void ccTouchMoved(const Touch& touch) override;
  void ccTouchEnded(const Touch& touch) override;
  void ccTouchCancelled(const Touch& /*touch*/) override { clearDragMarks(); }

  CGameView* gameView;
  CardList myCardList;            ///< The hand last laid out.
  SSlandlordCard cursorCard;      ///< Last raised with Up: what a completion is built around.
  MyCard* measureCard = nullptr;  ///< A hidden card that gives the size of one.
  float touchBeganX = 0;
  float cardsTopY = 0;               ///< The top edge of the lowered cards.
  std::vector<MyCard*> myCardArray;  ///< From left to right.
  int cardCount = 0;
  Size cardSize;
  float cardSpace = 0;  ///< From one card's centre to the next, as a share of a card's width.
  float leftX = 0;      ///< The fan's left edge.
  int cursorIndex = 0;
  // Written by the controller.
  bool isMyTurn = false;
  bool isFreeOut = false;  ///< There is no play to beat.
  bool tipShown = false;   ///< The next Left or Right lowers the hand first.
  bool tipMode = false;    ///< The next Down asks for the next hint.

 private:
  /// One card of the hand for each card of the play that it holds.
  std::vector<MyCard*> cardsFor(const CardList& play) const;
  bool takesKeys() const;
  /// Null outside the hand.
  MyCard* cardAt(int index) const;
  MyCard* cardAtCursor() const { return cardAt(cursorIndex); }
  void moveCursor(int step);
  void raiseCursorCard();
  void takeBackOrHint();
  void showNextHint();
  void refreshKeyTips() const;

  /// Null when the point is on no card. Only a tap looks at the height.
  MyCard* FindTheCardTouched(Point point, bool tap = true) const;
  /// Marks a card that a sweep passes over.
  void touchSelectCard(Point point);
  void IstouchCards(Point point);
  void TipCard(MyCard& tapped);
  void finishSweep();
  void raiseOnly(const CardList& play);
  void clearDragMarks();
};

}  // namespace landlord
