/*
 * Builds the ranking page: a band with headings, the rows that RankingRows fills, a line with the
 * player's own rank, and two tabs. Choosing a tab leads to ShowRank, which refills the rows first
 * and then sets the tab and the own rank to the same kind. The constructor ends with such a call,
 * so the page has figures before it is first shown.
 */
#include "account/panel/LayerRank.h"

#include <fmt/core.h>

#include "core/NetUser.h"
#include "engine/scene/Sprite.h"

namespace landlord {
namespace {

constexpr Color kRankColor{144, 0, 0}, kNameColor{102, 18, 96}, kAreaColor{1, 75, 112};

/// Spans the columns, whose points spread with the window.
constexpr Board::Picture kBand{"ui_bgrank.png", {603, 221}};
constexpr Board::Picture kPictures[] = {
    {"ui_txtrank.png", {320, 230}},  {"ui_nickname.png", {485, 230}}, {"ui_txtpos.png", {669, 230}},
    {"ui_txtrgold.png", {875, 230}}, {"hallline.png", {364, 544}},
};
constexpr RankingRows::Layout kRows{
    {{{320, 70, kRankColor}, {485, 230, kNameColor}, {669, 130, kAreaColor}, {875, 116, kNameColor}}},
    265,
    27};
constexpr Point kOverallTabAt{400, 180}, kOwnRank{364, 574};
enum Tab { kOverallTab, kAreaTab };
constexpr float kOwnRankWidth = 180;

}  // namespace

Ref<LayerRank> LayerRank::create() {
  return make<LayerRank>();
}

LayerRank::LayerRank()
    : _rows(addChild(RankingRows::create(kRows))),
      _ownRank(Board::addLine(*this, kOwnRank, kOwnRankWidth, kRankColor, kDepthContent)) {
  Board::addPicture(*this, kBand, kDepthContent)->setScaleX(changeDX(1));
  for (const Board::Picture& picture : kPictures) Board::addPicture(*this, picture, kDepthContent);
  const MenuItem* overall = _tabs.add(*menu(), {"ui_tabranka.png", "ui_tabranka0.png"},
                                      Board::at(kOverallTabAt), [this] { ShowRank(RankingKind::Overall); });
  // Right beside the first, whatever the window's width.
  MenuItem* area = _tabs.add(*menu(), {"ui_tabrankm0.png", "ui_tabrankm1.png"}, Board::at(kOverallTabAt),
                             [this] { ShowRank(RankingKind::Area); });
  // Positions are centres, so half the tab's own width is added to its neighbour's edge: beside an
  // edge at 450, a tab 100 wide is centred at 500 and the two just touch.
  area->setPosition(overall->boundingBox().right() + area->contentSize().width / 2, overall->position().y);
  ShowRank(RankingKind::Overall);
}

void LayerRank::ShowRank(RankingKind kind) {
  // For an unknown kind the rows stay as they were, so the tab and the own rank must stay with
  // them.
  if (!_rows->fill(kind)) return;
  const bool overall = kind == RankingKind::Overall;
  const NetUser& me = *NetUser::getMyNetUser();
  _tabs.choose(overall ? kOverallTab : kAreaTab);
  _ownRank->setString(fmt::format("我的排名:{}", overall ? me.getAllRankStr() : me.getAreaRankStr()));
}

}  // namespace landlord
