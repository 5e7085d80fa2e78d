/*
 * Runs the prize exchange: a list of prizes and a list of past exchanges share one window and the
 * keys of the remote. Each redraw copies entries from GlobalData into a fixed set of rows,
 * beginning at the current view's `firstRow`, so scrolling just changes that index and redraws. An
 * exchange passes from keyEnterClicked through choosePrize, the phone dialog, confirmPhoneNumber
 * and DoExchangHFQ to the success box. Named timers hold back Enter after opening, refresh the
 * records and slide the tips; hide stops them.
 */
#include "shop/LayerExchange.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/CommonFunction.h"
#include "core/GameSound.h"
#include "core/GlobalData.h"
#include "core/NetUser.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "net/MessageDelegate.h"
#include "shop/LayerShopWithScene.h"
#include "shop/LayerTextInput.h"
#include "shop/PhoneNumber.h"
#include "ui/animation/HandSprite.h"
#include "ui/dialogs/LayerMsgBoxTip.h"
#include "ui/dialogs/Modal.h"
#include "ui/pictures/NumberItem.h"
#include "ui/text/TipItem.h"

namespace landlord {
namespace {

/// The focus is a row, or one of these. The hand stands right of the names' column: further left it would
/// cover the end of a long prize name.
constexpr int kFocusSwitch = LayerExchange::kRows, kFocusBack = kFocusSwitch + 1;
// Indexed by the focus: the rows from 0, then the switch button and the back button. A change of
// kRows needs a matching number of points here.
constexpr Point kFocusPoints[] = {{495, 320}, {495, 390},  {495, 460}, {495, 530},
                                  {495, 600}, {1178, 520}, {1178, 600}};

/// Where a column's texts are centred, and the room they have.
struct Column {
  float x;
  float width;
};

constexpr float kFirstRowY = 285, kRowPitch = 70, kCellHeight = 40;
constexpr float kMarkerX = 216, kCountX = 630, kPriceX = 868;
constexpr Column kName{348, 228}, kCode{630, 270}, kDate{898, 240};
constexpr Point kFirstSeparatorAt{640, 249};
constexpr Point kHeadingsAt[] = {{320, 216}, {640, 216}, {880, 216}};
constexpr Point kSwitchButtonAt{1138, 489}, kBackButtonAt{1138, 568};
constexpr Point kCouponCaptionAt{900, 150}, kCouponCountAt{1030, 150}, kCouponMarkAt{1100, 150};
constexpr Point kUpArrowAt{640, 168}, kDownArrowAt{640, 620};
constexpr Point kTipHiddenAt{640, 780}, kNoRecordTipAt{640, 710};
constexpr Point kSuccessTextAt{640, 360};

constexpr float kRowFontSize = CommonFunction::GetValueByDev(14);
constexpr Color kRowColor{129, 74, 9};
constexpr float kSuccessFontSize = CommonFunction::GetValueByDev(12);
constexpr float kSuccessFrameShare = 0.5f, kSuccessTextShare = 0.4f;
constexpr size_t kMaxSuccessBytes = 1023;
constexpr float kSoldOutToastScale = 1.5f;
constexpr int kToastSeconds = 2;

constexpr float kEnterDelaySeconds = 0.5f;
constexpr float kRedrawSeconds = 2;
constexpr float kTipTickSeconds = 0.1f;
/// The tip rises from below the window to this height, stays for as many ticks, and sinks again.
constexpr float kTipStep = 5, kTipTopY = 690, kTipClearedY = 680;
// At 0.1 seconds a tick, the tip stays up for 2 seconds.
constexpr int kTipStayTicks = 20;
constexpr std::string_view kEnterTimer = "SetButtonKeyEnable", kRedrawTimer = "UpdateRecord",
                           kTipTimer = "SetTipsActiveCallback";

constexpr int kDepthRows = 3, kDepthHand = 4, kDepthDialogs = 5, kDepthToast = 8;

GlobalData& global() {
  return *GlobalData::getGlobalData();
}

// A row's cells hang on one node, so hiding the node hides the whole row. Row 2 stands at 285 + 70
// * 2 = 425.
Node* addCells(Node& list, int row) {
  return list.addChild(Node::create(), ptp(0, kFirstRowY + kRowPitch * row));
}

Label* addCell(Node& cells, Column column) {
  auto label = Label::create({}, kTextFont, kRowFontSize, sts(column.width, kCellHeight), Align::Centre,
                             VAlign::Centre);
  label->setColor(kRowColor);
  return cells.addChild(std::move(label), ptrp(column.x, 0));
}

/// The digits are light, so on paper they need a plate.
NumberItem* addNumber(Node& parent, Point at) {
  parent.addChild(Sprite::create("Exc_plate.png"), at);
  return parent.addChild(NumberItem::create(0), at);
}

/// Shows as many rows as there are entries from `first` on.
template <class Rows, class Entries, class Fill>
void fillRows(const Rows& rows, const Entries& entries, size_t first, Fill fill) {
  // With 7 entries and `first` 5, rows 0 and 1 are filled and the others hidden. A hidden row
  // keeps its old contents until it is next filled.
  for (size_t i = 0; i < rows.size(); ++i) {
    const bool filled = first + i < entries.size();
    rows[i].node->setVisible(filled);
    if (filled) fill(rows[i], entries[first + i]);
  }
}

/// A box may open over the dialog at any time, and so may the shop, to tell a payment's result.
bool isInFront(const Node& dialog) {
  // The dialog must already have a parent, since the parent's children are searched for a visible
  // shop and the parent itself is used unchecked.
  const auto isShop = [](const Ref<Node>& node) {
    return node->isVisible() && dynamic_cast<LayerShopWithScene*>(node.get());
  };
  return topModal(*dialog.parent()) == &dialog && std::ranges::none_of(dialog.parent()->children(), isShop);
}

// A result of "0" stands for success without a coupon password to show; any other text is shown as
// that password. The message is cut to the byte limit at the end.
std::string successText(const std::string& result) {
  // clang-format off
  if (result == "0") return "            恭喜您兑换成功！\n\n按 “返回” 键和 “OK” 键将关闭窗口\n\n届时您可以在兑换记录中查看历史消息";
  const std::string text = fmt::format("恭喜您兑换成功，话费券密码是：\n  {} \n\n按“返回”键和“OK”键将关闭窗口\n届时您可以在兑换记录中查看历史消息", result);
  // clang-format on
  return std::string(wire::cutUtf8(text, kMaxSuccessBytes));
}

}  // namespace

Ref<LayerExchange> LayerExchange::create() {
  return make<LayerExchange>();
}

LayerExchange::LayerExchange() : LayerDlgBaseCS({}, false, {}, true), _successBox(*this, kDepthDialogs) {
  addLists();
  addFurniture();
  _hand = addChild(HandSprite::create(), kDepthHand);
  _toast = addChild(TipItem::create(), winSize().centre(), kDepthToast);
  _phoneDialog = addChild(LayerTextInput::create(), kDepthDialogs);
  setKeysEnabled(true);
}

// Each list owns a content node with its headings and rows, and a button that leads to the other
// list. Both buttons stand at the same point, so setView must show just one of them. The rows come
// last because addRow hangs cells on both content nodes.
void LayerExchange::addLists() {
  const auto addList = [this](std::array<std::string_view, std::size(kHeadingsAt)> headings) {
    Node* content = addChild(Node::create(), kDepthRows);
    for (size_t i = 0; i < headings.size(); ++i)
      content->addChild(Sprite::create(headings[i]), ptp(kHeadingsAt[i]));
    return content;
  };
  _goods.content = addList({"T-Goods.png", "T-left.png", "T-Price.png"});
  _goods.leaveButton = addButton(
      "BtnExchangeRecord-0.png", "BtnExchangeRecord-1.png", [this] { RecordClick(); }, ptp(kSwitchButtonAt));
  _records.content = addList({"T-Goods.png", "T-Describe.png", "T-date.png"});
  _records.leaveButton = addButton(
      "BtnExchangeList-0.png", "BtnExchangeList-1.png", [this] { ListClick(); }, ptp(kSwitchButtonAt));
  for (int row = 0; row < kRows; ++row) addRow(row);
}

void LayerExchange::addRow(int row) {
  // The separator belongs to the dialog and not to a list, so it stays when the view changes.
  addImage("Exc_sprLine.png", ptp(kFirstSeparatorAt + Point{0, kRowPitch * row}));

  Node* prize = addCells(*_goods.content, row);
  prize->addChild(Sprite::create("ExcHave.png"), ptrp(kMarkerX, 0));
  _goodsRows[row] = {prize, addCell(*prize, kName), addNumber(*prize, ptrp(kCountX, 0)),
                     addNumber(*prize, ptrp(kPriceX, 0))};

  Node* record = addCells(*_records.content, row);
  _recordRows[row] = {record, addCell(*record, kName), addCell(*record, kCode), addCell(*record, kDate)};
}

void LayerExchange::addFurniture() {
  addButton(
      "BtnExchangeBack-0.png", "BtnExchangeBack-1.png", [this] { ReturnClick(); }, ptp(kBackButtonAt));
  addImage("Exc_MyHFQpic.png", ptp(kCouponCaptionAt));
  _coupons = addNumber(*this, ptp(kCouponCountAt));
  addImage("Exc_quan.png", ptp(kCouponMarkAt));
  _upArrow = addImage("ExcUpArrow.png", ptp(kUpArrowAt));
  _downArrow = addImage("ExcDownArrow.png", ptp(kDownArrowAt));
  // The first stands below the window until it slides; the second is hidden until it does.
  _exchangeTip = addImage("Pop-Exchange.png", ptp(kTipHiddenAt), kDepthRows);
  _noRecordTip = addImage("Pop-Norecord.png", ptp(kNoRecordTipAt), kDepthRows);
  _noRecordTip->setVisible(false);
  for (Sprite* tip : {_exchangeTip, _noRecordTip}) tip->setScaleX(changeDX(1));
}

LayerMsgBoxTip* LayerExchange::getLayerMsgBoxTip() {
  // The box is made on first use; looking with `peek` beforehand lets the log tell that first call
  // from later ones.
  if (!_successBox.peek()) Log::debug("LAYER_GET_FUNC layer create");
  return _successBox.get();
}

void LayerExchange::show(const std::string& text, int seconds, int priority) {
  LayerDlgBaseCS::show(text, seconds, priority);
  // Both lists return to their top before ListClick, because its redraw already starts from
  // `firstRow`.
  _goods.firstRow = _records.firstRow = 0;
  ListClick();
  setFocus(kFocusSwitch);

  // The Enter that opened the dialog must not act in it.
  schedule(kEnterTimer, kEnterDelaySeconds, [this] { SetButtonKeyEnable(kEnterDelaySeconds); });
}

// The timer would go on firing, so its first call removes it.
void LayerExchange::SetButtonKeyEnable(float /*seconds*/) {
  _enterEnabled = true;
  unschedule(kEnterTimer);
}

void LayerExchange::UpdateRecord(float /*seconds*/) {
  SetGoods_Records_Show();
}

// The timers are stopped so that none of them works on a closed dialog. Clearing `_enterEnabled`
// makes the next opening wait its half second again, and the inner dialogs close before this one.
void LayerExchange::hide() {
  ClearTipsActive();
  unschedule(kEnterTimer);
  unschedule(kRedrawTimer);
  _enterEnabled = false;
  _phoneDialog->hide();
  if (_successBox.isVisible()) _successBox->hide();
  LayerDlgBaseCS::hide();
}

// One press closes one layer: the phone dialog first, then the success box, and the exchange
// itself only when neither is open.
void LayerExchange::ReturnClick() {
  if (_phoneDialog->isVisible()) return _phoneDialog->hide();
  if (_successBox.isVisible()) return _successBox->hide();
  hide();
}

// The two views.

void LayerExchange::RecordClick() {
  setView(View::Records);
  setFocus(kFocusSwitch);
  // This looks at the records already held, before the request below goes out, so the tip may
  // slide in although records arrive later.
  if (global().exchangeRecords.empty()) SetTipsActive(_noRecordTip);
  CommonFunction::GetExChangGoodsRecord();
  // The records come back whenever the host has them.
  schedule(kRedrawTimer, kRedrawSeconds, [this] { UpdateRecord(kRedrawSeconds); });
}

// Serves the button as well as show. A tip and the repeated redraw belong to the view being left,
// so both are ended here.
void LayerExchange::ListClick() {
  setView(View::Goods);
  ClearTipsActive();
  unschedule(kRedrawTimer);
}

void LayerExchange::setView(View view) {
  // The view has to be set first: `list()` and the redraw below go by it.
  _view = view;
  ChangeTitle(view == View::Goods ? "mm_lstitle_Exchang.png" : "mm_lstitle_Record.png");
  for (const List* each : {&_goods, &_records}) {
    each->content->setVisible(each == &list());
    each->leaveButton->setVisible(each == &list());
  }
  SetGoods_Records_Show();
}

// The one place where rows, arrows and the coupon count are brought up to date, called after a
// change of view, scroll position or data.
void LayerExchange::SetGoods_Records_Show() {
  const GlobalData& data = global();
  const size_t entries = _view == View::Goods ? data.goodsList.size() : data.exchangeRecords.size();
  // With fewer entries than rows the difference is negative. Raising it to 0 keeps the upper bound
  // of the clamp from falling below its lower one.
  const int lastFirstRow = std::max(static_cast<int>(entries) - kRows, 0);
  // A reference, so the clamp corrects the stored scroll position too. Callers may therefore move
  // `firstRow` past either end and leave it to this method to pull it back.
  int& first = list().firstRow;
  first = std::clamp(first, 0, lastFirstRow);
  _upArrow->setVisible(first > 0);
  _downArrow->setVisible(first < lastFirstRow);
  _coupons->setNumber(data.couponCount);

  if (_view == View::Goods) {
    fillRows(_goodsRows, data.goodsList, first, [](const GoodsRow& row, const Goods& prize) {
      row.name->setString(prize.name);
      // A negative count or price is shown as 0.
      row.count->setNumber(std::max(prize.count, 0));
      row.price->setNumber(std::max(prize.couponsNeeded, 0));
    });
  } else {
    fillRows(_recordRows, data.exchangeRecords, first, [](const RecordRow& row, const Record& record) {
      row.name->setString(record.name);
      row.code->setString(record.code);
      row.date->setString(record.date);
    });
  }
}

void LayerExchange::SetTipsActive(Sprite* tip) {
  if (!tip) return;
  // A tip still on its way would stay where it stopped, across the window's bottom edge.
  if (_slidingTip != tip) ClearTipsActive();
  _slidingTip = tip;
  // Naming only `y` puts the other members back to their defaults, so the slide begins afresh.
  _tip = {.y = kTipHiddenAt.y};
  tip->setPosition(ptp(kTipHiddenAt));
  tip->setVisible(true);
  // A tip that is asked for again while it slides starts over from below the window under a new
  // timer.
  unschedule(kTipTimer);
  schedule(kTipTimer, kTipTickSeconds, [this] { SetTipsActiveCallback(); });
}

// One tick of the slide, in which a smaller `y` is higher up. From 780 to 690 in steps of 5 takes
// 18 ticks, the stay takes 20, sinking takes another 18, and one last tick hides the tip and ends
// the timer.
void LayerExchange::SetTipsActiveCallback() {
  if (_tip.rising && _tip.y > kTipTopY) {
    _tip.y -= kTipStep;
  } else if (_tip.rising) {
    if (++_tip.ticksAtTop >= kTipStayTicks) _tip.rising = false;
    return;
  } else if (_tip.y < kTipHiddenAt.y) {
    _tip.y += kTipStep;
  } else {
    _tip = {.y = _tip.y};
    _slidingTip->setVisible(false);
    return unschedule(kTipTimer);
  }
  _slidingTip->setPosition(ptp(kTipHiddenAt.x, _tip.y));
}

void LayerExchange::ClearTipsActive() {
  // No tip has been shown yet, so there is no sprite to move and no slide to stop. Once set, the
  // pointer is kept, and later calls just put the same tip away again.
  if (!_slidingTip) return;
  unschedule(kTipTimer);
  _tip = {.y = kTipClearedY};
  _slidingTip->setPosition(ptp(kTipHiddenAt.x, _tip.y));
  _slidingTip->setVisible(false);
}

// The remote.

void LayerExchange::setFocus(int focus) {
  _focus = focus;
  // The index is not checked, so callers must pass a row or one of the two button values.
  _hand->setPosition(ptp(kFocusPoints[focus]));
}

void LayerExchange::keyArrowClicked(Key arrow) {
  // While a box, the shop or the phone dialog is in front, the arrows must not move the focus
  // behind it.
  if (!isInFront(*this) || _phoneDialog->isVisible()) return;
  if (_focus >= kFocusSwitch) {
    if (arrow == Key::Up) setFocus(kFocusSwitch);
    if (arrow == Key::Down) setFocus(kFocusBack);
    if (arrow == Key::Left) setFocus(0);
    // The hint about exchanging goes with the prize rows: it slides in when the focus enters them
    // and is cleared when the focus leaves to the right.
    if (arrow == Key::Left && _view == View::Goods) SetTipsActive(_exchangeTip);
  } else if (arrow == Key::Right) {
    setFocus(kFocusSwitch);
    if (_view == View::Goods) ClearTipsActive();
  } else if (arrow != Key::Left) {
    // A step off the first or the last row scrolls instead; the redraw stops that at the list's ends.
    const int wanted = _focus + (arrow == Key::Down ? 1 : -1);
    // On the first row, Up gives `wanted` -1 and the focus stays at 0. Between the ends the focus
    // simply moves to `wanted`.
    setFocus(std::clamp(wanted, 0, kRows - 1));
    // `_focus` is already the new value here, so the difference is 0 for a step inside the rows
    // and -1 or 1 for a step off them. The order of this line and setFocus matters for that.
    list().firstRow += wanted - _focus;
  }
  SetGoods_Records_Show();
}

void LayerExchange::keyEnterClicked() {
  if (!isInFront(*this) || !_enterEnabled) return;
  // A past exchange has nothing to confirm, so Enter on its row is ignored without a click sound,
  // except to close the success box.
  const bool onRecord = _focus < kRows && _view == View::Records;
  if (onRecord && !_successBox.isVisible()) return;

  GameSound::getGameSound()->playClick();
  // The order follows what is on top: the success box, then the phone dialog, and only then the
  // focused button or row.
  if (_successBox.isVisible()) return _successBox->hide();
  if (_phoneDialog->isVisible()) return confirmPhoneNumber();
  if (_focus == kFocusBack) return ReturnClick();
  // Activating the visible button takes the same way as clicking it, so this line serves both
  // views.
  if (_focus == kFocusSwitch) return list().leaveButton->activate();
  // The list may have become shorter since the last redraw. Redrawing first corrects `firstRow`
  // before the index is formed: `firstRow` 3 and focus 2 choose entry 5.
  SetGoods_Records_Show();
  choosePrize(_goods.firstRow + _focus);
}

// An exchange.

void LayerExchange::choosePrize(size_t index) {
  // The focus can stand on a hidden row when there are fewer prizes than rows.
  if (index >= global().goodsList.size()) return;
  const Goods& prize = global().goodsList[index];
  if (prize.count <= 0)
    return _toast->show("对不起，此奖品已经兑完，选择其他奖品吧。", kToastSeconds, kSoldOutToastScale);
  if (global().couponCount < prize.couponsNeeded) return _toast->show("对不起，您的话费券不足。");
  // The id is kept and not the index, so the prize can still be found if the list changes while
  // the number is being typed.
  _chosenGoodsId = prize.goodsId;
  _phoneDialog->show();
}

// When the number is empty or fails the check, the phone dialog stays open for another try; it
// closes only once the exchange starts.
void LayerExchange::confirmPhoneNumber() {
  const std::string& phone = _phoneDialog->number();
  if (phone.empty()) return _toast->show("请按任意方向键重新输入号码");
  const PhoneNumberLog log{"电话号码是:{}",
                           "NotifyFriendMsgBox::menuOkCallback 电话号码不符合规则,有其他字符",
                           "NotifyFriendMsgBox::menuOkCallback 电话号码不符合规则，长度不为11", true};
  if (checkPhoneNumber(phone, *_toast, log)) DoExchangHFQ(phone);
}

void LayerExchange::DoExchangHFQ(const std::string& phone) {
  const int32_t dbid = NetUser::getMyNetUser()->getDBID();
  _phoneDialog->hide();
  // The wait layer covers the time of the call and is removed before the result is examined, so
  // success and failure both leave it hidden.
  MessageDelegate::getMessageDelegate()->setWaitLayerShown(true);
  const std::string result = CommonFunction::DoExchangeHFQ(dbid, _chosenGoodsId, phone);
  MessageDelegate::getMessageDelegate()->setWaitLayerShown(false);
  // An empty result means failure, and stock and coupons are left as they were. Any other text,
  // "0" included, counts as success.
  if (result.empty()) return _toast->show("对不起，兑换失败，请重新兑换");

  // The local figures change at once, so the dialog is right before the requests that follow bring
  // the host's own data.
  updateAfterExchangeSuccess(_chosenGoodsId);
  CommonFunction::GetExchangeGoodsInfo();
  CommonFunction::GetExChangGoodsRecord();
  CommonFunction::GetHFQNumber(dbid);
  showSuccess(result);
}

void LayerExchange::updateAfterExchangeSuccess(int goodsId) {
  GlobalData& data = global();
  if (const auto prize = std::ranges::find(data.goodsList, goodsId, &Goods::goodsId);
      prize != data.goodsList.end()) {
    --prize->count;
    // A negative price costs nothing, and the coupons stop at 0: 30 coupons less a price of 50
    // leave 0, not -20.
    data.couponCount = std::max(data.couponCount - std::max(prize->couponsNeeded, 0), 0);
  }
  // The redraw and the callback follow even if the prize is no longer in the list.
  SetGoods_Records_Show();
  if (onExchanged) onExchanged();
}

void LayerExchange::showSuccess(const std::string& result) {
  const auto [width, height] = winSize();
  LayerMsgBoxTip* box = getLayerMsgBoxTip();
  // The box is reused from one exchange to the next, so it is reset to its size before a label is
  // added.
  box->reset(width * kSuccessFrameShare, height * kSuccessFrameShare);
  const Size textBox{width * kSuccessTextShare, height * kSuccessTextShare};
  box->addLabel(textBox, ptp(kSuccessTextAt), Align::Left, kTextFont, kSuccessFontSize, kBrownText);
  // The label must exist by now. It keeps the size it was given, and only its vertical alignment
  // changes, to the centre.
  box->label()->setBox(box->label()->contentSize(), Align::Left, VAlign::Centre);
  box->show(successText(result));
}

}  // namespace landlord
