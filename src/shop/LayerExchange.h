// The prize exchange over the room list: the host's prizes or the player's past exchanges, as GlobalData
// has them. It starts hidden and takes Enter and the arrows itself; Back is passed on by its screen.
#pragma once

#include <array>

#include "ui/LazyChild.h"
#include "ui/dialogs/LayerDlgBaseCS.h"

namespace landlord {

class HandSprite;
class LayerMsgBoxTip;
class LayerTextInput;
class NumberItem;
class TipItem;

class LayerExchange : public LayerDlgBaseCS {
 public:
  static constexpr int kRows = 5;

  static Ref<LayerExchange> create();
  LayerExchange();

  /// Starts afresh on the prizes, also when visible. The opener asks the host for the two lists.
  void show(const std::string& text = {}, int seconds = kNoAutoHide,
            int priority = kModalTouchPriority) override;
  void hide() override;
  /// For Back and the back button: closes the phone dialog, else the success box, else the exchange.
  void ReturnClick();
  void menuCloseCallback() { hide(); }

  LayerTextInput* getLayerTextInput() const { return _phoneDialog; }
  LayerMsgBoxTip* getLayerMsgBoxTip();

  void keyEnterClicked() override;
  void keyArrowClicked(Key arrow) override;

  /// Half a second after `show`: Enter is taken from now on. The timer runs this once.
  void SetButtonKeyEnable(float seconds);
  /// Every two seconds while the records are shown: draws them again, as the host may have sent them.
  void UpdateRecord(float seconds);

  /// Called when an exchange has lowered the player's coupons, for the screen to redraw its own count.
  Callback onExchanged;

 private:
  enum class View { Goods, Records };

  /// One of the two lists: its headings and rows, the button that leaves it, and how far it is scrolled.
  struct List {
    Node* content = nullptr;
    MenuItem* leaveButton = nullptr;
    int firstRow = 0;
  };
  struct GoodsRow {
    Node* node;
    Label* name;
    NumberItem* count;
    NumberItem* price;
  };
  struct RecordRow {
    Node* node;
    Label* name;
    Label* code;
    Label* date;
  };

  void addLists();
  void addRow(int row);
  void addFurniture();

  void RecordClick();
  void ListClick();
  void setView(View view);
  List& list() { return _view == View::Goods ? _goods : _records; }
  /// Redraws the current view and the coupons.
  void SetGoods_Records_Show();
  void setFocus(int focus);
  /// Slides this tip up and back down; none does nothing.
  void SetTipsActive(Sprite* tip);
  /// One step of the tip's slide.
  void SetTipsActiveCallback();
  void ClearTipsActive();

  void choosePrize(size_t index);
  void confirmPhoneNumber();
  void DoExchangHFQ(const std::string& phone);
  void updateAfterExchangeSuccess(int goodsId);
  void showSuccess(const std::string& result);

  List _goods;
  List _records;
  std::array<GoodsRow, kRows> _goodsRows{};
  std::array<RecordRow, kRows> _recordRows{};
  NumberItem* _coupons = nullptr;
  Sprite* _upArrow = nullptr;
  Sprite* _downArrow = nullptr;
  Sprite* _exchangeTip = nullptr;
  Sprite* _noRecordTip = nullptr;
  /// The tip that slides now or slid last.
  Sprite* _slidingTip = nullptr;
  /// Where the sliding tip is, in design points from the top.
  struct Slide {
    float y = 0;
    bool rising = true;
    int ticksAtTop = 0;
  } _tip;
  HandSprite* _hand = nullptr;
  TipItem* _toast = nullptr;
  LayerTextInput* _phoneDialog = nullptr;
  LazyChild<LayerMsgBoxTip> _successBox;

  View _view = View::Goods;
  int _focus = 0;
  int _chosenGoodsId = -1;
  bool _enterEnabled = false;
};

}  // namespace landlord
