// A doubly linked list whose nodes come from pooled blocks, so that a hand of cards costs two allocations.
#pragma once

#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <new>
#include <utility>

namespace landlord {

struct CListLinks {
  CListLinks* next = nullptr;
  CListLinks* prev = nullptr;
};

/// A handle to one element, valid until that element is removed. Null means "no position".
using POSITION = CListLinks*;

/// One block of node slots, chained to the blocks allocated before it.
struct alignas(std::max_align_t) CPlex {
  CPlex* next;

  static CPlex* Create(CPlex*& chain, std::size_t slots, std::size_t slotSize) {
    chain = new (::operator new(sizeof(CPlex) + slots * slotSize)) CPlex{chain};
    return chain;
  }

  /// Frees `block` and every block behind it.
  static void FreeDataChain(CPlex* block) {
    while (block) ::operator delete(std::exchange(block, block->next));
  }

  std::byte* data() { return reinterpret_cast<std::byte*>(this + 1); }
};

/// Copies are deep. An empty list holds no memory. Asking an empty list for its head or tail is a bug.
template <class TYPE, class ARG_TYPE = TYPE&>
class CList {
  struct CNode : CListLinks {
    TYPE data;
  };

  template <class Element>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = TYPE;
    using difference_type = std::ptrdiff_t;
    using pointer = Element*;
    using reference = Element&;

    explicit Iterator(POSITION position = nullptr) : _position(position) {}
    Element& operator*() const { return element(_position); }
    Element* operator->() const { return &element(_position); }
    Iterator& operator++() { return *this = Iterator(_position->next); }
    Iterator operator++(int) { return std::exchange(*this, Iterator(_position->next)); }
    bool operator==(const Iterator&) const = default;

   private:
    POSITION _position;
  };

 public:
  using value_type = TYPE;
  using iterator = Iterator<TYPE>;
  using const_iterator = Iterator<const TYPE>;

  CList() = default;
  explicit CList(int blockSize) : _blockSize(blockSize) { assert(blockSize > 0); }
  CList(std::initializer_list<TYPE> elements) : CList(elements.begin(), elements.end()) {}
  template <std::input_iterator Source>
  CList(Source first, Source last) {
    for (; first != last; ++first) AddTail(*first);
  }
  CList(const CList& other) : _blockSize(other._blockSize) { AddTail(other); }
  CList(CList&& other) noexcept : _blockSize(other._blockSize), _nodes(std::exchange(other._nodes, {})) {}
  CList& operator=(CList other) noexcept {
    std::swap(_nodes, other._nodes);
    return *this;
  }
  ~CList() { RemoveAll(); }

  int GetCount() const { return _nodes.count; }
  int GetSize() const { return _nodes.count; }
  bool IsEmpty() const { return _nodes.count == 0; }

  POSITION GetHeadPosition() const { return _nodes.head; }
  POSITION GetTailPosition() const { return _nodes.tail; }
  TYPE& GetHead() { return element(_nodes.head); }
  const TYPE& GetHead() const { return element(_nodes.head); }
  TYPE& GetTail() { return element(_nodes.tail); }
  const TYPE& GetTail() const { return element(_nodes.tail); }
  TYPE& GetAt(POSITION position) { return element(position); }
  const TYPE& GetAt(POSITION position) const { return element(position); }

  /// The element at `position`, which then moves one step on (to null beyond either end).
  TYPE& GetNext(POSITION& position) { return element(std::exchange(position, position->next)); }
  const TYPE& GetNext(POSITION& position) const { return element(std::exchange(position, position->next)); }
  TYPE& GetPrev(POSITION& position) { return element(std::exchange(position, position->prev)); }
  const TYPE& GetPrev(POSITION& position) const { return element(std::exchange(position, position->prev)); }

  POSITION AddHead(const TYPE& value) { return insert(nullptr, _nodes.head, value); }
  POSITION AddTail(const TYPE& value) { return insert(_nodes.tail, nullptr, value); }

  /// Adds copies of all of `other`, in its order. `other` may be this list.
  void AddHead(const CList& other) {
    POSITION position = other.GetTailPosition();
    for (int left = other.GetCount(); left > 0; --left) AddHead(other.GetPrev(position));
  }
  void AddTail(const CList& other) {
    POSITION position = other.GetHeadPosition();
    for (int left = other.GetCount(); left > 0; --left) AddTail(other.GetNext(position));
  }

  /// A null position means the head.
  POSITION InsertBefore(POSITION position, const TYPE& value) {
    return position ? insert(position->prev, position, value) : AddHead(value);
  }
  /// A null position means the tail.
  POSITION InsertAfter(POSITION position, const TYPE& value) {
    return position ? insert(position, position->next, value) : AddTail(value);
  }

  TYPE RemoveHead() { return take(_nodes.head); }
  TYPE RemoveTail() { return take(_nodes.tail); }

  void RemoveAt(POSITION position) {
    assert(position);
    (position->prev ? position->prev->next : _nodes.head) = position->next;
    (position->next ? position->next->prev : _nodes.tail) = position->prev;
    CNode* node = static_cast<CNode*>(position);
    node->~CNode();
    release(node);
    if (--_nodes.count == 0) RemoveAll();
  }

  void RemoveAll() {
    while (_nodes.head) static_cast<CNode*>(std::exchange(_nodes.head, _nodes.head->next))->~CNode();
    CPlex::FreeDataChain(_nodes.blocks);
    _nodes = {};
  }

  static bool CompareElements(const TYPE& element, const TYPE& value) { return element == value; }

  /// The first equal element from the head, or behind `startAfter`; null when there is none.
  POSITION Find(const TYPE& value, POSITION startAfter = nullptr) const {
    POSITION position = startAfter ? startAfter->next : _nodes.head;
    while (position && !CompareElements(element(position), value)) position = position->next;
    return position;
  }

  iterator begin() { return iterator(_nodes.head); }
  iterator end() { return iterator(); }
  const_iterator begin() const { return const_iterator(_nodes.head); }
  const_iterator end() const { return const_iterator(); }

  bool operator==(const CList& other) const {
    if (GetCount() != other.GetCount()) return false;
    POSITION position = other.GetHeadPosition();
    for (const TYPE& value : *this)
      if (!(value == other.GetNext(position))) return false;
    return true;
  }

 private:
  static constexpr int kDefaultBlockSize = 10;

  struct Nodes {
    POSITION head = nullptr;
    POSITION tail = nullptr;
    int count = 0;
    POSITION free = nullptr;
    CPlex* blocks = nullptr;
  };

  static TYPE& element(POSITION position) {
    assert(position);
    return static_cast<CNode*>(position)->data;
  }

  void release(void* slot) { _nodes.free = new (slot) CListLinks{_nodes.free}; }

  POSITION insert(POSITION prev, POSITION next, const TYPE& value) {
    if (!_nodes.free) {
      std::byte* slots = CPlex::Create(_nodes.blocks, _blockSize, sizeof(CNode))->data();
      for (int i = _blockSize - 1; i >= 0; --i) release(slots + i * sizeof(CNode));
    }
    void* slot = std::exchange(_nodes.free, _nodes.free->next);
    POSITION node = new (slot) CNode{{next, prev}, value};
    (prev ? prev->next : _nodes.head) = node;
    (next ? next->prev : _nodes.tail) = node;
    ++_nodes.count;
    return node;
  }

  TYPE take(POSITION position) {
    TYPE value = std::move(element(position));
    RemoveAt(position);
    return value;
  }

  int _blockSize = kDefaultBlockSize;
  Nodes _nodes;
};

}  // namespace landlord
