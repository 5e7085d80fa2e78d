// The queues by which frames pass from one thread to the next.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include "wire/Bytes.h"

namespace landlord {

/// One for each queue or flag that two threads share.
using SingleLock = std::mutex;

/// A whole frame, or a signal in its place. A link yields at most one Connected, then frames, then Closed.
struct Buffer {
  enum class Kind { Frame, Connected, Closed };

  Kind kind = Kind::Frame;
  wire::Bytes m_buf;
};

/// Safe on any thread, and without a length limit. The queue owns what it holds; whoever takes a buffer out
/// owns it from then on.
class MessageQueue {
 public:
  void WriteRecvTail(Buffer buffer) {
    {
      const std::lock_guard lock(m_lock);
      m_queue.push_back(std::move(buffer));
    }
    _filled.notify_one();
  }

  std::optional<Buffer> GetFirstRecv() {
    const std::lock_guard lock(m_lock);
    if (m_queue.empty()) return std::nullopt;
    return popFront();
  }

  /// Frees everything in the queue.
  void ClearBuffer() {
    const std::lock_guard lock(m_lock);
    m_queue.clear();
  }

  /// Sleeps until there is something to take.
  Buffer WaitFirstRecv() {
    std::unique_lock lock(m_lock);
    _filled.wait(lock, [this] { return !m_queue.empty(); });
    return popFront();
  }

  // As a send queue: the one thread that sends may work on the first buffer where it stands, since the
  // others only append.

  void WriteSendTail(Buffer buffer) { WriteRecvTail(std::move(buffer)); }

  /// The first buffer, which stays in the queue; null when there is none.
  Buffer* GetFirstSend() {
    const std::lock_guard lock(m_lock);
    return m_queue.empty() ? nullptr : &m_queue.front();
  }

  void DropFirstSend() {
    const std::lock_guard lock(m_lock);
    if (!m_queue.empty()) m_queue.pop_front();
  }

 private:
  Buffer popFront() {
    Buffer first = std::move(m_queue.front());
    m_queue.pop_front();
    return first;
  }

  SingleLock m_lock;
  std::condition_variable _filled;
  std::deque<Buffer> m_queue;
};

}  // namespace landlord
