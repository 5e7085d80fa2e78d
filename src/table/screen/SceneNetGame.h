// The table screen: owns the table's layers, takes the room's events and is driven by the remote.
//
// A layer reaches the screen, and through its getters the other layers, with `SceneNetGame::of(*this)`. The
// screen sees each key before its layers do, and consumes those that answer a box or fall on the wait
// overlay.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace landlord {

class GameMenu;
class GameOperation;
class GameResult;
class LayerAnimation;
class LayerBid;
class LayerDelegate;
class LayerFaPai;
class LayerHead;
class LayerMark;
class LayerMission;
class LayerMsgBoxChooseLaizi;
class LayerMsgBoxOnConnectClose;
class LayerMsgBoxTip;
class LayerMsgBoxYesOrNo;
class LayerMyCards;
class LayerNetChat;
class LayerOutCards;
class LayerSet;
class LayerSmallCard;
class LayerSysMsg;
class LayerTimer;
class TipItem;
class WaitLayer;

/// What the pointing hand points at.
enum class TableCursor {
  Ready,
  Leave,
  MingPai,
  Call,
  NoCall,
  Rob,
  NoRob,
  NoDouble,
  Double,
  SuperDouble,
  LeaveYes,
  LeaveNo,
  Reconnect,
  BackToRooms,
  TooFewBeans,
  None,
};

class SceneNetGame : public Layer {
 public:
  /// A new table in a scene of its own, made the current screen of the dispatcher and the controller.
  static Ref<Scene> scene();
  static Ref<SceneNetGame> create();
  SceneNetGame();
  ~SceneNetGame() override;

  /// The table that `node` lies in. Null until the node has been added, so not for use in a constructor.
  static SceneNetGame* of(const Node& node);

  // The layers. Each is made and added on first use.
  LayerBid* getLayerBid();
  LayerTimer* getLayerTimer();
  GameMenu* getGameMenu();
  LayerMyCards* getLayerMyCards();
  LayerMark* getLayerMark();
  LayerSmallCard* getLayerSmallCard();
  LayerHead* getLayerHead();
  LayerOutCards* getLayerOutCards();
  GameOperation* getGameOperation();
  LayerDelegate* getLayerDelegate();
  LayerMission* getLayerMission();
  LayerAnimation* getLayerAnimation();
  GameResult* getGameResult();
  LayerNetChat* getLayerNetChat();
  LayerSet* getLayerSet();
  WaitLayer* getWaitLayer();
  LayerFaPai* getLayerFaPai();
  LayerMsgBoxChooseLaizi* getLayerMsgBoxChooseLaizi();
  LayerMsgBoxOnConnectClose* getLayerMsgBoxOnConnectClose();
  LayerSysMsg* getLayerSysMsg();
  LayerMsgBoxYesOrNo* getLayerMsgBoxYesOrNo();
  LayerMsgBoxTip* getLayerMsgBoxTip();

  /// Whether a box, a dialog or the wait overlay lies over the table. Keys are then not for its layers.
  bool isCovered() const;
  bool isYesOrNoShown() const;

  /// Puts the table back to how it looks between hands.
  void reset(bool clearOthers, bool showReady, bool hideOpenHands, bool waitingLayout);
  /// Closes the room link, gives back beans that were set aside and goes to a new room list.
  void leaveToRoomList();
  /// The table's toast; -1 seconds keep it. A point with a zero coordinate leaves it where it is.
  void showTip(const std::string& text, int seconds, Point point, bool highlight);
  void hideTip();
  /// Opens the settings dialog, and the box that invites a friend.
  void showSettings();
  void notifyFriend();

  // The pointing hand.
  TableCursor cursor() const;
  /// Whether it points into the leave question or the too-few-beans notice.
  bool IsCursorIn_IfTuichu() const;
  void SetCurSor_MingPai();
  void SetCursor_JiaoDizhu(bool call);
  void SetCursor_QiangDizhu(bool rob);
  void SetCursor_JiaBei(bool doubles);
  void setCursor_Ready();
  void setCursor_IfTuichu(bool leave);
  void setCursor_Reconnect(bool reconnect);
  /// Hides the hand, unless it points into a box.
  void SetCursor_Invalid();

  // The pictures that tell what the keys do to the hand of cards.
  void SetDownAndUpKeyTips();
  void SetOkKeyTips();
  void SetRetrunKeyTips(bool canPass);
  void HideAllSelectCardsTips();
};

}  // namespace landlord
