// The table screen: owns the table's layers, takes the room's events and is driven by the remote.
//
// A layer reaches the screen, and through its getters the other layers, with `SceneNetGame::of(*this)`. The
// screen sees each key before its layers do, and consumes those that answer a box or fall on the wait
// overlay.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/scene/Layer.h"
#include "net/ScreenEvents.h"
#include "ui/LazyChild.h"

namespace landlord {

class GameMenu;
class GameOperation;
class GameResult;
class HandSprite;
class KeyTips;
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
class MenuItem;
class TipItem;
class WaitLayer;

/// What the pointing hand points at.
enum class TableCursor {
  Ready,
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

class SceneNetGame : public Layer, public ScreenEvents {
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
  bool isYesOrNoShown() const { return _yesOrNo.isVisible(); }
  bool isResultShown() const { return _result.isVisible(); }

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

  /// Sends the leave command and resets the table.
  void standUp();

  /// Opens the room link again and waits for the seat.
  void reconnect();
  void onSystemResume();

  // The pointing hand. It shows only while the button that it means does. A box draws it away from the
  // table's buttons, and gives it back when it closes.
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
  /// Takes the hand off the table's buttons.
  void SetCursor_Invalid();

  // The pictures that tell what the keys do to the hand of cards.
  void SetDownAndUpKeyTips();
  void SetOkKeyTips();
  void SetRetrunKeyTips(bool canPass);
  void HideAllSelectCardsTips();

  void onKey(Key key) override;
  void keyBackClicked() override;
  void keyEnterClicked() override;
  void keyArrowClicked(Key arrow) override;
  void update(float seconds) override;

  // Seating and the hand.
  void onNetUserStatus(const CMD_GR_BroadCast_UserStatus& status) override;
  void onNetSitDown(const tagANS_SITDOWN& answer) override;
  void onNetFirstScene() override;
  void onNetUserScore(int32_t dbid, int32_t beans, int32_t score) override;
  void onRecvUserPos(const CMD_GR_UserPos_Info& position) override;
  void onNetRecvChatMsg(NetUser* speaker, const std::string& text) override;
  void onRoomConnectTimeOut() override;
  void onNetGameDisConnection() override;

  // Notices, matches, prizes and payments.
  void onNetRevCMsg(const std::string& text) override;
  void OnSubCMMB_SYS_MSG(const std::string& text) override;
  void onTipMsg(const std::string& text, int seconds) override;
  void onMsgBox_Req(const CMD_CM_MsgBox_Req& request, const std::string& text) override;
  void onCMD_CM_SPC_SysMsg(const CMD_CM_SPC_SysMsg& message, const std::string& text) override;
  void onMatchRecv10TopRank(std::span<const CMD_GR_Match_User_Rank_Info> rows) override;
  void onMatchRecvMyRank(const CMD_GR_Match_User_Rank_Info& rank) override;
  void onRecvMatchInfo(const CMD_GR_MatchInfo& info) override;
  void onRecvRule(int32_t rule) override;
  void onChangeMyProp(const CMD_GR_GameProp_Change& change) override;
  /// The wins that the room counts for the player.
  void onProp_ACCWIN_CHANGE(const CMD_GR_GameProp_Change& change);
  void onPayRet(const PayReq& request) override;
  void onNetUserBuyGoldTip() override;

  // Answers to the boxes. Each ends at the room list.
  void menuMatchTaoTaiCallback();  ///< Buys rubies.
  void menuMatchTaoTaiCancelCallback() { leaveFromBox(); }
  void menuMatchTaoTaiPriceCallback();  ///< Leaves the prize for the room list to claim.
  void menuMatchTaoTaiNoPriceCallback() { leaveFromBox(); }
  void menuBuyGoldCallback();  ///< Buys the beans that the station offers.
  void menuBuyGoldCancel() { leaveFromBox(); }
  /// The match's opening notice was closed; the table stays.
  void menuMatchTaoTaiJieShaoCloseCallBack();

  /// The clock's milliseconds in 32 bits, which wrap: only differences are meaningful.
  static int32_t millisecondNow();

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  static constexpr int kDepthDesk = 1, kDepthKeyTips = 6, kDepthBox = 8, kDepthHand = 9, kDepthToast = 10,
                       kDepthInvitation = 100;
  static constexpr int kTagInvitation = 6000;

  void addDesk();
  void showEntryNotices();
  void pollShake();
  void withdrawFromController();

  // Seating.
  void setUserStatus();
  void offerReady();
  void startCountdownIfLast();
  void showWaitingForOthers();
  void showShakeTip();
  void showPlayLayout();

  // The room link.
  void onPingTimeOut();
  void onReconnectTimeOut();
  void showConnectionLost(const std::string& text);
  void finishReconnect();
  void checkIsReConnect();

  // Matches.
  void checkMatchRubyEnough();
  void offerRubies(const std::string& text);
  void showPrize(const std::string& text);
  void showNotice(const std::string& text, Callback onClosed);
  void showMissionText();
  void leaveFromBox();

  // The remote.
  void setCursor(TableCursor cursor);
  MenuItem* buttonOf(TableCursor cursor) const;
  /// The button under the hand, while it shows.
  MenuItem* focusedButton() const;
  void placeHand();
  void moveCursor(Key arrow);
  void pressCursor();
  void answerBox(Node& box, Key key);
  void countBackPress();

  LazyChild<LayerBid> _bid{*this, 1};
  LazyChild<LayerTimer> _timer{*this, 1};
  LazyChild<GameMenu> _menu{*this, 2};
  LazyChild<LayerMyCards> _myCards{*this, 3};
  LazyChild<LayerMark> _mark{*this, 3};
  LazyChild<LayerSmallCard> _smallCards{*this, 3};
  LazyChild<LayerHead> _heads{*this, 4};
  LazyChild<LayerOutCards> _outCards{*this, 5};
  LazyChild<GameOperation> _operation{*this, 6};
  LazyChild<LayerDelegate> _delegate{*this, 6};
  LazyChild<LayerMission> _mission{*this, 6};
  LazyChild<LayerAnimation> _animation{*this, 6};
  LazyChild<GameResult> _result{*this, 6};
  LazyChild<LayerNetChat> _chat{*this, 7};
  LazyChild<LayerSet> _settings{*this, 7};
  LazyChild<WaitLayer> _wait{*this, 7};
  LazyChild<LayerFaPai> _deal{*this, 7};
  LazyChild<LayerMsgBoxChooseLaizi> _chooser{*this, 7};
  LazyChild<LayerMsgBoxOnConnectClose> _connectionLost{*this, 7};
  LazyChild<LayerSysMsg> _marquee{*this, 7};
  LazyChild<LayerMsgBoxYesOrNo> _yesOrNo{*this, kDepthBox};
  LazyChild<LayerMsgBoxTip> _textBox{*this, kDepthBox};
  Node* _rankingBox = nullptr;
  KeyTips* _keyTips;
  TipItem* _toast;
  HandSprite* _hand;

  // Where the hand points on the table, in the yes/no box and in the connection-lost box.
  TableCursor _tableCursor = TableCursor::Ready;
  TableCursor _questionCursor = TableCursor::None;
  TableCursor _reconnectCursor = TableCursor::Reconnect;

  std::optional<int32_t> _lastBackPress;
  bool _backPressedTwice = false;
};

}  // namespace landlord
