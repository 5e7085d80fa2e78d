// A match's top ten, and the player's own standing below them.
#pragma once

#include <array>
#include <span>

#include "ui/dialogs/LayerDlgBase.h"
#include "wire/RoomRecords.h"

namespace landlord {

class RankingBox : public LayerDlgBase {
 public:
  using Row = CMD_GR_Match_User_Rank_Info;

  /// There is at least one row: the first is no rank, but names the score column. The box is shown at once.
  static Ref<RankingBox> create(std::span<const Row> rows, const Row& own);
  RankingBox(std::span<const Row> rows, const Row& own);

 private:
  void addLine(size_t line, const std::array<std::string, 4>& cells);
  void addCell(const std::string& text, Point centre, float width, Color color);
};

}  // namespace landlord
