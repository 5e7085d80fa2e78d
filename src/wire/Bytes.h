// The bounded reader and writer that every record passes through.
//
// Numbers are little-endian and records are packed, so a record is copied byte for byte. Nothing here reads
// past the bytes it was given: too short a payload gives no record, never part of one.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace landlord::wire {

static_assert(std::endian::native == std::endian::little, "records are copied without swapping");

using Bytes = std::vector<std::byte>;
using ByteSpan = std::span<const std::byte>;

/// A number or a packed record: something whose bytes in memory are its bytes on the wire.
template <class T>
concept Record = std::is_trivially_copyable_v<T> &&
    (std::is_arithmetic_v<T> || std::is_enum_v<T> || alignof(T) == 1);

/// A view of `record`, valid as long as it lives.
template <Record T>
ByteSpan bytesOf(const T& record) {
  return std::as_bytes(std::span(&record, 1));
}

template <Record T>
ByteSpan bytesOf(const std::vector<T>& records) {
  return std::as_bytes(std::span(records));
}

inline ByteSpan bytesOfText(std::string_view text) {
  return std::as_bytes(std::span(text));
}

/// The text in `bytes`: up to its terminator, or all of them when there is none.
inline std::string_view textIn(ByteSpan bytes) {
  const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return all.substr(0, all.find('\0'));
}

/// The shortest payload that holds a T: its size, unless the record has a `kMinSize` because its tail may be
/// left out.
template <Record T>
constexpr size_t minSize() {
  if constexpr (requires { T::kMinSize; })
    return T::kMinSize;
  else
    return sizeof(T);
}

/// The record at the front of `payload`, or none when that is too short. Further bytes are ignored; a tail
/// that was left out reads as zeros.
template <Record T>
std::optional<T> read(ByteSpan payload) {
  if (payload.size() < minSize<T>()) return std::nullopt;
  T record{};
  std::memcpy(static_cast<void*>(&record), payload.data(), std::min(payload.size(), sizeof(T)));
  return record;
}

/// Every whole record in `payload`.
template <Record T>
std::vector<T> readAll(ByteSpan payload) {
  std::vector<T> records(payload.size() / sizeof(T));
  if (!records.empty())
    std::memcpy(static_cast<void*>(records.data()), payload.data(), records.size() * sizeof(T));
  return records;
}

/// Walks a payload of varying layout. A read past the end gives zeros and fails the reader for good, so a
/// decoder reads straight through and asks `ok` once.
class Reader {
 public:
  explicit Reader(ByteSpan bytes) : _rest(bytes) {}

  bool ok() const { return _ok; }
  size_t remaining() const { return _rest.size(); }

  ByteSpan take(size_t count) {
    if (count > _rest.size()) {
      _ok = false;
      return _rest = {};
    }
    const ByteSpan taken = _rest.first(count);
    _rest = _rest.subspan(count);
    return taken;
  }

  template <Record T>
  T get() {
    return read<T>(take(sizeof(T))).value_or(T{});
  }

  template <Record T>
  std::vector<T> getAll(size_t count) {
    return readAll<T>(take(count * sizeof(T)));
  }

 private:
  ByteSpan _rest;
  bool _ok = true;
};

/// Builds a payload of varying layout.
class Writer {
 public:
  Writer& append(ByteSpan bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
    return *this;
  }

  template <Record T>
  Writer& put(T value) {
    return append(bytesOf(value));
  }

  size_t size() const { return _bytes.size(); }

  /// Hands over what was written and leaves the writer empty.
  Bytes finish() { return std::move(_bytes); }

 private:
  Bytes _bytes;
};

}  // namespace landlord::wire
