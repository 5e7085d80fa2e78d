/*
 * Turns received bytes into deciphered frames for a callback, and enciphers outgoing frames into
 * `_outbox` for the socket. Closing or silencing the link stops both, though bytes already queued
 * remain.
 */
#include "server/link/Link.h"

#include <utility>

#include "wire/CommonRecords.h"

namespace landlord::server {

void Link::receive(wire::ByteSpan bytes, const std::function<void(const wire::Bytes&)>& onFrame) {
  _bytesReceived += bytes.size();
  if (_closing || _silenced) return;
  _cutter.append(bytes);
  // The flags are tested again for each frame because `onFrame` may close the link while more
  // frames are waiting.
  while (!_closing && !_silenced) {
    std::optional<wire::Bytes> frame = _cutter.next();
    if (!frame) break;
    if (!_cipher.DecryptData(*frame)) return close();
    _hasKey = true;
    onFrame(*frame);
  }
  if (_cutter.broken()) close();
}

bool Link::send(std::optional<wire::Bytes> frame) {
  if (!frame || !_hasKey || _closing || _silenced || !_cipher.EncryptData(*frame)) return false;
  sendRaw(*frame);
  if (_fault) --_framesBeforeFault;
  applyFaultIfDue();
  return true;
}

void Link::sendRaw(wire::ByteSpan bytes) {
  if (_holding) {
    _held.insert(_held.end(), bytes.begin(), bytes.end());
    return;
  }
  _outbox.insert(_outbox.end(), bytes.begin(), bytes.end());
  _bytesSent += bytes.size();
}

void Link::refuse(std::string_view reason) {
  send(wire::Cmd::ServerText, wire::encodeServerText(wire::utf8ToGbk(reason)));
  close();
}

void Link::breakAfter(LinkFault fault, int frames, int& broken) {
  _fault = fault;
  _broken = &broken;
  _framesBeforeFault = frames;
  applyFaultIfDue();
}

void Link::hold(bool held) {
  _holding = held;
  // `_holding` has to be false by now, or `sendRaw` would put the bytes back into `_held`.
  if (!held) sendRaw(std::exchange(_held, {}));
}

void Link::applyFaultIfDue() {
  if (!_fault || _framesBeforeFault > 0) return;
  if (_fault == LinkFault::Drop)
    _closing = true;
  else
    _silenced = true;
  // `_broken` points at the caller's counter, which has to outlive the pending fault.
  ++*_broken;
}

}  // namespace landlord::server
