// One seat's figure: the player's head and name, the marks and the count around it, and its two bubbles.
// It starts hidden.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace landlord {

class ChatItem;
class HeadAnimation;
class Label;
class NetUser;
class NumberItem;
class SpanTimeAnimation;
class Sprite;
class UserInfoItem;

class HeadItem : public Node {
 public:
  /// In a shake room the two other seats also tell how far away their players are.
  static Ref<HeadItem> create(int seat, bool shakeRoom);
  HeadItem(int seat, bool shakeRoom);

  void setByUser(NetUser& user);
  /// Places the marks, the count and the bubbles for the seat.
  void setPos();
  /// The own seat's ready text moves from above the head to beside it, where it stays for the table's life:
  /// going back to the waiting layout moves the heads, not the text.
  void moveReadyAside();
  /// Puts the name beside the head, moved in just enough that a long one ends inside the window. Again after
  /// the head has moved.
  void placeName();

  /// The double mark, which would cover a landlord's mark, then moves above it.
  void setLord(bool isLord);
  /// A negative count hides it.
  void setLeftCard(int count);
  void hideLeftCard();
  /// A kind other than 2 or 4 leaves the mark as it is.
  void setJiaBei(int kind, bool pop);
  void hideJiaBei();
  /// A kind other than 2 or 4 shows the picture that the mark had.
  void setMingPai(int kind, bool pop);
  void hideMingPai();
  void playAlarm();

  void showChat(const std::string& text);
  /// Shows the bubble that tells about the seat's player, if there is one.
  void headClick();
  void hideUserInfo();

  /// A puff of smoke over the head, after which its picture is set anew.
  void changeToLord();
  void changeToNormal();
  /// The end of the puff: the smoke goes and the head shows its player's picture again.
  void onChangeToLordFinish();

 private:
  Sprite* addMark(const char* frame, Point place);
  void addDistance();
  void setHead(NetUser& user);
  void placeJiaBei();
  void transform(bool backwards);
  NetUser* user() const;
  /// The offset of these fractions of the window, in the head's own space.
  Point offset(Point fractions) const;

 public:
  int seat;
  HeadAnimation* headAnimation;
  Sprite* offlineSprite;
  Sprite* readySprite;
  SpanTimeAnimation* alarmAnimation;
  UserInfoItem* userInfoItem;
  Sprite* namePlate;
  Label* nameLabel;
  /// The card back of the count is never shown.
  Sprite* leftCardBack;
  NumberItem* leftCardNumber;
  Sprite* lordSprite;
  Sprite* jiaBeiSprite;
  Sprite* mingSprite;
  ChatItem* chatItem;
  Label* distanceLabel = nullptr;  ///< In a shake room, on the two other seats.
};

}  // namespace landlord
