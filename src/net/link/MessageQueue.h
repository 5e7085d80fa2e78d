// The queue by which frames pass from one thread to the next.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include "wire/Bytes.h"

namespace landlord {

/// A whole frame, or a signal in its place. A link yields at most one Connected, then frames, then Closed.
struct Buffer {
  enum class Kind { Frame, Connected, Closed };

  Kind kind = Kind::Frame;
  wire::Bytes frame;
};

/// Safe on any thread, and without a length limit.
class MessageQueue {
 public:
  void push(Buffer buffer) {
    {
      const std::lock_guard lock(_mutex);
      _buffers.push_back(std::move(buffer));
    }
    _filled.notify_one();
  }

  std::optional<Buffer> tryPop() {
    const std::lock_guard lock(_mutex);
    if (_buffers.empty()) return std::nullopt;
    return popFront();
  }

  /// Sleeps until there is something to take.
  Buffer waitPop() {
    std::unique_lock lock(_mutex);
    _filled.wait(lock, [this] { return !_buffers.empty(); });
    return popFront();
  }

 private:
  Buffer popFront() {
    Buffer first = std::move(_buffers.front());
    _buffers.pop_front();
    return first;
  }

  std::mutex _mutex;
  std::condition_variable _filled;
  std::deque<Buffer> _buffers;
};

}  // namespace landlord
