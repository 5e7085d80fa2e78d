#include "wire/GameRecords.h"

namespace landlord::wire {
namespace {

// Each layout is written down once, as a walk over its fields; an Encoder or a Decoder does the walking.

struct Encoder {
  Writer writer;

  template <class... Field>
  void fields(const Field&... field) {
    (writer.put(field), ...);
  }

  /// The count, then `between`, then the cards.
  template <class... Field>
  void cards(const Cards& list, const Field&... between) {
    const auto count = static_cast<uint8_t>(std::min<size_t>(list.size(), UINT8_MAX));
    fields(count, between...);
    writer.append(bytesOf(list).first(count * sizeof(Card)));
  }

  void skip(size_t count) { writer.append(Bytes(count)); }
};

struct Decoder {
  Reader reader;

  template <class... Field>
  void fields(Field&... field) {
    ((field = reader.get<Field>()), ...);
  }

  template <class... Field>
  void cards(Cards& list, Field&... between) {
    uint8_t count = 0;
    fields(count, between...);
    list = reader.getAll<Card>(count);
  }

  void skip(size_t count) { reader.take(count); }
};

void walkPlay(auto& walker, auto& play) {
  walker.cards(play.cards, play.cbSuitType);
}

void walkSnapshot(auto& walker, auto& table) {
  walker.skip(4);
  walker.fields(table.nGameState, table.cbRoundChair, table.cbRoundHasOut, table.dwSceneValue,
                table.nMultiple, table.cbLastOutChair, table.cbCurrOutCard, table.cbLandlordChair,
                table.cbSceneChair, table.dwSceneValue2, table.sSceneCard, table.sLaiziCard,
                table.cbCallState, table.cbRobMark, table.sGameEndInfor);
  walker.cards(table.lstDiPai);
  for (auto& list : table.lstSceneCards) walker.cards(list);
  for (auto& seat : table.seats) {
    walker.fields(seat.cbSceneFlag1, seat.bMingPai, seat.cbSceneFlag2, seat.bPass, seat.bWin, seat.bFlee,
                  seat.cbRobState, seat.nScore, seat.nMatchScore, seat.nBeanCost);
    walkPlay(walker, seat.sLastOut);
    walker.cards(seat.lstSceneCards);
    walker.cards(seat.lstHoldCards);
  }
  walker.fields(table.cbFirstOut);
  walker.skip(1);
}

}  // namespace

Bytes encode(const Snapshot& snapshot) {
  Encoder encoder;
  walkSnapshot(encoder, snapshot);
  return encoder.writer.finish();
}

Bytes encode(const Play& play) {
  Encoder encoder;
  walkPlay(encoder, play);
  return encoder.writer.finish();
}

std::optional<Snapshot> decodeSnapshot(ByteSpan data) {
  Decoder decoder{Reader(data)};
  Snapshot snapshot;
  walkSnapshot(decoder, snapshot);
  if (!decoder.reader.ok()) return std::nullopt;
  return snapshot;
}

std::optional<Play> decodePlay(ByteSpan data) {
  Decoder decoder{Reader(data)};
  Play play;
  walkPlay(decoder, play);
  if (!decoder.reader.ok()) return std::nullopt;
  return play;
}

}  // namespace landlord::wire
