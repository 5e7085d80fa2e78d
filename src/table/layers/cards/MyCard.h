// The picture of one playing card, and the names of the card frames.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Sprite.h"
#include "rules/Card.h"

namespace landlord {

class MyCard : public Sprite {
 public:
  /// The frame of a card; empty when it is no card. A wild card keeps its value and takes the colour of
  /// the hand's wild card.
  static std::string GetCardImageByIndex(const SSlandlordCard& card);
  static std::string GetSmallCardImageByIndex(const SSlandlordCard& card);
  /// The lowest natural colour that is none of the three.
  static uint8_t getLeftTypeBy3Type(uint8_t first, uint8_t second, uint8_t third);

  /// A large wild card wears the wild-card overlay.
  static Ref<MyCard> MyCardWithFrameName(std::string_view frameName, bool wild, bool small);
  /// A wild card shows the face of the hand's wild card, and gives itself away only after the bidding.
  /// What is no card draws nothing.
  static Ref<MyCard> MyCardWithFrameName(const SSlandlordCard& card, bool small);
  MyCard(std::string_view frameName, bool wild, bool small);

  /// The card that this shows, if it was made from one.
  SSlandlordCard card() const { return {cardValue, cardColor}; }
  /// Shows the frame and makes the card visible.
  void setDisplayFrameName(std::string_view frameName);
  /// The same with the card's small frame.
  void changeCardFrame(const SSlandlordCard& card);
  /// Tints the face and the overlay alike.
  void setTint(Color tint);

  /// Places the card and makes that its lowered position.
  void setOriginPos(Point position);
  bool isRaised() const { return touchState == kRaised; }
  /// Toggles, raises and lowers.
  void onTouched();
  void onTouchOut();
  void onTouchIn();

  /// Steps aside by `offset`, from where `play` will bring the card back.
  void setMoveOrgPos(Point offset);
  /// The pulse of a card that lands on the table.
  void play();

  static constexpr int kLowered = 0, kRaised = 1;

  Point originPos;    ///< Where the card rests, lowered.
  Point moveFromPos;  ///< Where the played movement starts; (0, 0) when it has none.
  Point moveToPos;
  uint8_t cardColor = 0;
  uint8_t cardValue = 0;
  int touchState = kLowered;
  /// The share of the card's width that the card to its right leaves uncovered.
  float overlapScale = 0;
  bool dragMark = false;          ///< A sweep of the finger has passed over it.
  float layoutX = 0;              ///< Where the spread of the hand moves the card.
  Sprite* laiziSprite = nullptr;  ///< The wild card's overlay.
};

/// The size of a large or a small card.
Size getCardSize(bool small);

}  // namespace landlord
