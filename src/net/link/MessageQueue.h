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
class Buffer {
 public:
  enum class Kind { Frame, Connected, Closed };

  Buffer() = default;
  explicit Buffer(Kind kind) : _kind(kind) {}
  /// Room for `size` bytes of a frame, none of them in use.
  explicit Buffer(size_t size) : m_size(size) { m_buf.reserve(size); }

  /// A buffer of exactly the size of `bytes`, holding them.
  static Buffer holding(wire::ByteSpan bytes) {
    Buffer buffer(bytes.size());
    buffer.add(bytes);
    return buffer;
  }

  Kind kind() const { return _kind; }

  /// Appends `bytes`. False, and nothing changes, when they do not fit in the room that is left.
  bool add(wire::ByteSpan bytes) {
    if (getlen() + bytes.size() > m_size) return false;
    m_buf.insert(m_buf.end(), bytes.begin(), bytes.end());
    return true;
  }
  /// Drops the first `count` bytes. False, and nothing changes, when there are fewer.
  bool del(size_t count) {
    if (count > getlen()) return false;
    m_buf.erase(m_buf.begin(), m_buf.begin() + static_cast<ptrdiff_t>(count));
    return true;
  }
  void clear() { m_buf.clear(); }

  /// The bytes in use, which their owner may change in place.
  wire::Bytes& getbuf() { return m_buf; }
  const wire::Bytes& getbuf() const { return m_buf; }
  size_t getlen() const { return m_buf.size(); }
  /// Bytes past those in use read as zeros; the room is not checked.
  void setlen(size_t length) { m_buf.resize(length); }

 private:
  Kind _kind = Kind::Frame;
  size_t m_size = 0;  ///< the room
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
