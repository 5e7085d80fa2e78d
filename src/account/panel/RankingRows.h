// The ten rows of a hall ranking, on the user panel's board: rank, nickname, area and beans.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Node.h"

namespace landlord {

class Label;

enum class RankingKind { Overall = 1, Area = 2 };

class RankingRows : public Node {
 public:
  static constexpr size_t kColumns = 4;

  struct Column {
    float x;
    float width;
    Color color;
  };
  /// `top` is the first row's centre, counted from the top.
  struct Layout {
    std::array<Column, kColumns> columns;
    float top;
    float pitch;
  };

  static Ref<RankingRows> create(const Layout& layout);
  explicit RankingRows(const Layout& layout);

  /// Reads that ranking as it stands now. False, with nothing changed, for an unknown kind.
  bool fill(RankingKind kind);

 private:
  std::vector<std::array<Label*, kColumns>> _rows;
};

}  // namespace landlord
