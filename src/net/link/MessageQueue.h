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
      const std::lock_guard lock(mutex_);
      buffers_.push_back(std::move(buffer));
    }
    filled_.notify_one();
  }

  std::optional<Buffer> tryPop() {
    const std::lock_guard lock(mutex_);
    if (buffers_.empty()) return std::nullopt;
    return popFront();
  }

  /// Sleeps until there is something to take.
  Buffer waitPop() {
    std::unique_lock lock(mutex_);
    filled_.wait(lock, [this] { return !buffers_.empty(); });
    return popFront();
  }

 private:
  Buffer popFront() {
    Buffer first = std::move(buffers_.front());
    buffers_.pop_front();
    return first;
  }

  std::mutex mutex_;
  std::condition_variable filled_;
  std::deque<Buffer> buffers_;
};

}  // namespace landlord
