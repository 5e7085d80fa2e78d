/*
 * Scrolls a clipped list under a finger and turns a tap into a chat line. A touch runs through
 * beginDrag, drag and endDrag in that order, while undateState runs once a frame to measure the
 * speed and then to glide with it. The scroll offset is stored nowhere but in the y of _rows,
 * which scrollTo keeps within the range. The phrase and emoticon pages fill _rows once and answer
 * lineAt; the history page grows line by line.
 */
#include "table/layers/chat/ChatPage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/Canvas.h"
#include "core/CommonFunction.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/Style.h"
#include "ui/text/SpriteWordAndImage.h"

namespace landlord {
namespace {

constexpr Point kTrack{1086, 236};
constexpr Point kFirstRow{635, 368};
constexpr float kPhraseRowHeight = 65, kPhraseTextX = 256;

constexpr Size kEmoticonRow{868, 64};
constexpr int kEmoticonRows = 10, kEmoticonColumns = 7, kMiddleColumn = kEmoticonColumns / 2;

constexpr Point kFirstRecord{218, 396};
constexpr float kRecordWidth = 832, kRecordGap = 14, kRecordsInView = 302;

constexpr float kGlideDecay = 0.9f;
constexpr float kRunawaySpeed = 600, kCappedSpeed = 500;

Point rowCentre(int row, float rowHeight) {
  return {kFirstRow.x, kFirstRow.y - rowHeight * static_cast<float>(row)};
}

/// May be a row that the page does not have.
int rowAt(Point point, float rowHeight) {
  // Half a row is added because rows are centred on their points: with rows 65 high, y 300 gives
  // 68 / 65 + 0.5 = 1.55, so row 1. Above the first row, y 410 gives -0.15, which floor makes -1
  // where a bare cast would make it row 0.
  return static_cast<int>(std::floor((kFirstRow.y - point.y) / rowHeight + 0.5f));
}

float emoticonX(int column) {
  // Columns lie 868 / 7 = 124 apart, so column 3 is at 635 and column 0 at 263.
  return kFirstRow.x + static_cast<float>(column - kMiddleColumn) * kEmoticonRow.width / kEmoticonColumns;
}

int emoticonNumber(int row, int column) {
  return row * kEmoticonColumns + column + 1;
}

}  // namespace

ChatPage::ChatPage(float rowHeight) : _rowHeight(rowHeight) {
  Node* window = addChild(Node::create());
  window->setClip(listRect);
  _rows = window->addChild(Node::create());
  _track = addChild(Sprite::create("scrollbar_bg.png"), kTrack);
  _thumb = addChild(Sprite::create("scrollbar.png"));
  thumbSize = _thumb->contentSize();
  // Must come last, as it reads the rows' position and hides the track and the thumb.
  setMaxOffset(0);
}

float ChatPage::offset() const {
  return _rows->position().y;
}

void ChatPage::setMaxOffset(float maxOffset) {
  _maxOffset = std::max(maxOffset, 0.0f);
  _track->setVisible(_maxOffset > 0);
  _thumb->setVisible(_maxOffset > 0);
  // Clamps the present offset again, since the range may have shrunk below it.
  scrollTo(offset());
}

void ChatPage::scrollTo(float offset) {
  offset = std::clamp(offset, 0.0f, _maxOffset);
  _rows->setPosition(0, offset);
  // Also keeps the division below from dividing by zero.
  if (_maxOffset <= 0) return;
  const float travel = _track->contentSize().height - thumbSize.height;
  // Offset 0 puts the thumb at the top of its travel and the full range puts it at the bottom.
  _thumb->setPosition(kTrack.x, kTrack.y + travel * (0.5f - offset / _maxOffset));
}

void ChatPage::beginDrag(Point point) {
  _dragStart = point;
  _dragStartOffset = _lastOffset = offset();
  _speed = 0;
  _gliding = false;
}

void ChatPage::drag(Point point) {
  scrollTo(_dragStartOffset + point.y - _dragStart.y);
}

std::string ChatPage::endDrag(Point point) {
  // The history page has a row height of 0, so every touch there counts as a drag and never
  // reaches lineAt.
  _gliding = std::abs(point.y - _dragStart.y) >= _rowHeight / 2;
  if (_gliding || !listRect.contains(_dragStart)) return {};
  // Uses the offset from the start of the touch, so the slight scroll of an unsteady tap cannot
  // change the row.
  return lineAt({_dragStart.x, _dragStart.y - _dragStartOffset});
}

void ChatPage::undateState() {
  if (!_gliding) {
    // Sampled each frame while the finger drags; the last sample is the speed that the glide
    // starts with.
    _speed = offset() - _lastOffset;
    _lastOffset = offset();
    return;
  }
  _speed *= kGlideDecay;
  // A speed of 700 decays to 630, is still over 600 and drops to 500; the sign is kept.
  if (std::abs(_speed) > kRunawaySpeed) _speed = std::copysign(kCappedSpeed, _speed);
  if (std::abs(_speed) >= 1) scrollTo(offset() + _speed);
  _gliding = std::abs(_speed) >= 1 && offset() > 0 && offset() < _maxOffset;
}

Ref<LayerNetChatPhrase> LayerNetChatPhrase::create() {
  return make<LayerNetChatPhrase>();
}

LayerNetChatPhrase::LayerNetChatPhrase() : ChatPage(kPhraseRowHeight) {
  int row = 0;
  for (const std::string& phrase : CommonFunction::getPhrases()) {
    const Point centre = rowCentre(row++, kPhraseRowHeight);
    _rows->addChild(Sprite::create("chat_text_bg.png"), centre);
    _rows
        ->addChild(Label::create(phrase, "Verdana", CommonFunction::GetValueByDev(12), kBrownText),
                   Point{kPhraseTextX, centre.y}, 1)
        ->setAnchor(kAnchorLeft);
  }
}

std::string LayerNetChatPhrase::lineAt(Point point) const {
  return CommonFunction::getPhrases(rowAt(point, kPhraseRowHeight));
}

Ref<LayerNetChatExpress> LayerNetChatExpress::create() {
  return make<LayerNetChatExpress>();
}

LayerNetChatExpress::LayerNetChatExpress()
    : ChatPage(kEmoticonRow.height), emoticonSize(Sprite::create("e5.png")->contentSize()) {
  for (int row = 0; row < kEmoticonRows; ++row) {
    const Point centre = rowCentre(row, kEmoticonRow.height);
    _rows->addChild(Sprite::create("expression_bg.png"), centre);
    for (int column = 0; column < kEmoticonColumns; ++column) {
      const int number = emoticonNumber(row, column);
      _rows->addChild(Sprite::create(CommonFunction::GetExpressionImageByByte(number)),
                      Point{emoticonX(column), centre.y}, 1, number);
    }
  }
}

std::string LayerNetChatExpress::lineAt(Point point) const {
  const int row = rowAt(point, kEmoticonRow.height);
  if (row < 0 || row >= kEmoticonRows) return {};
  for (int column = 0; column < kEmoticonColumns; ++column)
    if (std::abs(point.x - emoticonX(column)) <= emoticonSize.width / 2)
      return fmt::format("[img]{}.gif[/img]", emoticonNumber(row, column));
  return {};
}

Ref<LayerNetChatRecord> LayerNetChatRecord::create() {
  return make<LayerNetChatRecord>();
}

LayerNetChatRecord::LayerNetChatRecord() : ChatPage(0) {}

void LayerNetChatRecord::AddChatRecord(const std::string& line) {
  const SpriteWordAndImage* block =
      _rows->addChild(SpriteWordAndImage::Create(line, "Verdana", CommonFunction::GetValueByDev(10),
                                                 kRecordWidth, ColorType::Brown),
                      Point{kFirstRecord.x, kFirstRecord.y - recordHeight});
  AddChatRecordHeight(block->height() + kRecordGap);
}

void LayerNetChatRecord::AddChatRecordHeight(float height) {
  recordHeight += height;
  // A history 400 high gets a range of 98, and the scroll to 400 below is clamped to that end.
  setMaxOffset(recordHeight - kRecordsInView);
  scrollTo(recordHeight);
}

}  // namespace landlord
