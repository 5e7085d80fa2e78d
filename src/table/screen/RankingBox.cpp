/*
 * Lays out a ranking as a grid of centred labels, all made in the constructor, which then opens
 * the box itself. The first row supplies only the name of the score, used in the heading and in
 * the player's own line; ranks start with the second.
 */
#include "table/screen/RankingBox.h"

#include <fmt/core.h>

#include "core/Canvas.h"
#include "engine/Director.h"
#include "ui/animation/HandSprite.h"

namespace landlord {
namespace {

struct Column {
  float centre;
  float width;
};
// Centre and width of the rank, user ID, nickname and score columns, in design points.
constexpr std::array<Column, 4> kColumns{{{350, 80}, {480, 150}, {690, 250}, {900, 150}}};
constexpr Size kFrame{0.6f, 0.65f};  ///< Fractions of the window.
constexpr float kHeadingY = 202;
constexpr float kLineHeight = 26;
constexpr size_t kMostRanks = 10;
constexpr Point kOwnLineAt{640, 488};
constexpr float kOwnLineWidth = 660;
constexpr Color kOwnLineColor{255, 93, 116};
constexpr float kFontSize = CommonFunction::GetValueByDev(10);
/// Where a text box keeps its pointing hand.
constexpr Point kHandAt{776, 136};
constexpr int kDepthHand = 8;

}  // namespace

Ref<RankingBox> RankingBox::create(std::span<const Row> rows, const Row& own) {
  return make<RankingBox>(rows, own);
}

RankingBox::RankingBox(std::span<const Row> rows, const Row& own)
    : LayerDlgBase(winSize().width * kFrame.width, winSize().height * kFrame.height) {
  // front() requires a non-empty span, so the caller must make sure that the heading row is there.
  const std::string scoreName = rows.front().szName.utf8();
  addLine(0, {"排名", "用户ID", "昵称", scoreName});
  for (size_t line = 1; line < rows.size() && line <= kMostRanks; ++line) {
    const Row& row = rows[line];
    addLine(line, {std::to_string(row.lRank), std::to_string(row.dwUserID), row.szName.utf8(),
                   std::to_string(row.lScore)});
  }
  // The unary plus passes fmt a temporary value and not a reference to the record's member.
  addCell(fmt::format("我的{}: {} 我的排名: {}", scoreName, +own.lScore, +own.lRank), kOwnLineAt,
          kOwnLineWidth, kOwnLineColor);
  addChild(HandSprite::create(), ptp(kHandAt), kDepthHand);
  LayerDlgBase::show({}, kNoAutoHide, kModalTouchPriority - 1);
}

void RankingBox::addLine(size_t line, const std::array<std::string, 4>& cells) {
  const float y = kHeadingY + kLineHeight * static_cast<float>(line);
  for (size_t i = 0; i < cells.size(); ++i)
    addCell(cells[i], {kColumns[i].centre, y}, kColumns[i].width, kBrownText);
}

void RankingBox::addCell(const std::string& text, Point centre, float width, Color color) {
  addLabelEx(text, sts(width, kLineHeight), ptp(centre), Align::Centre, kTextFont, kFontSize, color);
}

}  // namespace landlord
