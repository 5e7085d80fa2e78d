// The chat window's three pages: clipped lists with a scroll bar that follow a drag and glide on after it.
// Their points are the window's own, 1280 x 720 with y up.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace landlord {

/// The chat window's pictures and all emoticons but the first.
inline constexpr char kChatSheet[] = "Image/chat/gdchat.plist";

class ChatPage : public Node {
 public:
  /// What shows of a page.
  static constexpr Rect listRect{186, 72, 894, 338};

  /// How far the rows are pushed up.
  float offset() const;

  void beginDrag(Point point);
  void drag(Point point);
  /// The chat line that a tap chose; empty for a drag, and for a tap on nothing.
  std::string endDrag(Point point);
  /// One frame of the glide.
  void undateState();
  /// The scroll bar shows only while there is something to scroll.
  void setMaxOffset(float maxOffset);

 protected:
  /// A touch that moves less than half a row is a tap.
  explicit ChatPage(float rowHeight);

  void scrollTo(float offset);
  /// The chat line at a point of the rows.
  virtual std::string lineAt(Point /*point*/) const { return {}; }

  Node* _rows;

 private:
  Node* _track;
  Node* _thumb;
  Size thumbSize;
  float _rowHeight;
  float _maxOffset = 0;

  Point _dragStart;
  float _dragStartOffset = 0;
  float _lastOffset = 0;
  float _speed = 0;  ///< Points for each frame.
  bool _gliding = false;
};

class LayerNetChatPhrase : public ChatPage {
 public:
  static Ref<LayerNetChatPhrase> create();
  LayerNetChatPhrase();

 private:
  std::string lineAt(Point point) const override;
};

class LayerNetChatExpress : public ChatPage {
 public:
  static Ref<LayerNetChatExpress> create();
  LayerNetChatExpress();

 private:
  std::string lineAt(Point point) const override;

  Size emoticonSize;  ///< A tap chooses an emoticon within its width.
};

class LayerNetChatRecord : public ChatPage {
 public:
  static Ref<LayerNetChatRecord> create();
  LayerNetChatRecord();

  /// Adds a line below the others and scrolls to it.
  void AddChatRecord(const std::string& line);
  /// Counts a new line's height into the history's, and scrolls to the newest line.
  void AddChatRecordHeight(float height);

  float recordHeight = 0;
};

}  // namespace landlord
