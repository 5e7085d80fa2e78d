#include "server/Link.h"

#include "wire/CommonRecords.h"

namespace landlord::server {

void Link::receive(wire::ByteSpan bytes, const std::function<void(const wire::Bytes&)>& onFrame) {
  _bytesReceived += bytes.size();
  if (_closing || _silenced) return;
  _cutter.append(bytes);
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
  _outbox.insert(_outbox.end(), bytes.begin(), bytes.end());
  _bytesSent += bytes.size();
}

void Link::refuse(std::string_view reason) {
  send(wire::Cmd::ServerText, wire::encodeServerText(wire::utf8ToGbk(reason)));
  close();
}

<<<<<<< Updated upstream
void Link::breakAfter(LinkFault fault, int frames) {
  _fault = fault;
  _framesBeforeFault = frames;
=======
void Link::breakAfter(LinkFault fault, int frames, int& broken) {
  m_fault = fault;
  m_broken = &broken;
  m_framesBeforeFault = frames;
>>>>>>> Stashed changes
  applyFaultIfDue();
}

void Link::applyFaultIfDue() {
<<<<<<< Updated upstream
  if (_fault && _framesBeforeFault <= 0) (_fault == LinkFault::Drop ? _closing : _silenced) = true;
=======
  if (!m_fault || m_framesBeforeFault > 0) return;
  (m_fault == LinkFault::Drop ? m_closing : m_silenced) = true;
  ++*m_broken;
>>>>>>> Stashed changes
}

}  // namespace landlord::server
