#include "server/Link.h"

#include "wire/CommonRecords.h"

namespace landlord::server {

void Link::receive(wire::ByteSpan bytes, const std::function<void(const wire::Bytes&)>& onFrame) {
  m_bytesReceived += bytes.size();
  if (m_closing || m_silenced) return;
  m_cutter.append(bytes);
  while (!m_closing && !m_silenced) {
    std::optional<wire::Bytes> frame = m_cutter.next();
    if (!frame) break;
    if (!m_cipher.DecryptData(*frame)) return close();
    m_hasKey = true;
    onFrame(*frame);
  }
  if (m_cutter.broken()) close();
}

bool Link::send(std::optional<wire::Bytes> frame) {
  if (!frame || !m_hasKey || m_closing || m_silenced || !m_cipher.EncryptData(*frame)) return false;
  sendRaw(*frame);
  if (m_fault) --m_framesBeforeFault;
  applyFaultIfDue();
  return true;
}

void Link::sendRaw(wire::ByteSpan bytes) {
  m_outbox.insert(m_outbox.end(), bytes.begin(), bytes.end());
  m_bytesSent += bytes.size();
}

void Link::refuse(std::string_view reason) {
  send(wire::Cmd::ServerText, wire::encodeServerText(wire::utf8ToGbk(reason)));
  close();
}

void Link::breakAfter(LinkFault fault, int frames) {
  m_fault = fault;
  m_framesBeforeFault = frames;
  applyFaultIfDue();
}

void Link::applyFaultIfDue() {
  if (m_fault && m_framesBeforeFault <= 0) (m_fault == LinkFault::Drop ? m_closing : m_silenced) = true;
}

}  // namespace landlord::server
