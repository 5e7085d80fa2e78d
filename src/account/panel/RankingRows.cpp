/*
 * Creates a grid of empty labels once and writes a ranking from the shared data into it on each
 * fill. The labels are reused, so changing the kind only replaces their texts.
 */
#include "account/panel/RankingRows.h"

#include "account/panel/PanelPage.h"
#include "core/GlobalData.h"

namespace landlord {

Ref<RankingRows> RankingRows::create(const Layout& layout) {
  return make<RankingRows>(layout);
}

RankingRows::RankingRows(const Layout& layout) : _rows(std::tuple_size_v<RankingTable>) {
  float y = layout.top;
  for (auto& cells : _rows) {
    for (size_t index = 0; index < kColumns; ++index) {
      const Column& column = layout.columns[index];
      // The columns close in on a narrow window; their boxes narrow with them, so that no two meet.
      cells[index] = Board::addLine(*this, {column.x, y}, column.width * fitScale(), column.color, 0);
    }
    // Places count downwards, so adding the pitch goes to the next row: from 265 with a pitch of
    // 27, the rows lie at 265, 292, 319 and so on.
    y += layout.pitch;
  }
}

bool RankingRows::fill(RankingKind kind) {
  if (kind != RankingKind::Overall && kind != RankingKind::Area) return false;
  const GlobalData& shared = *GlobalData::getGlobalData();
  const RankingTable& table = kind == RankingKind::Overall ? shared.overallRanking : shared.areaRanking;
  for (size_t index = 0; index < table.size(); ++index) {
    // The cells are bound by position, so a Layout must give its columns in this same order.
    const auto& [rank, nickname, position, gold] = _rows[index];
    rank->setString(std::to_string(table[index].rank));
    nickname->setString(table[index].nickname);
    position->setString(table[index].position);
    gold->setString(std::to_string(table[index].gold));
  }
  return true;
}

}  // namespace landlord
