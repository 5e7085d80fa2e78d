#include "account/panel/LayerRank.h"

#include <fmt/core.h>

#include "core/NetUser.h"

namespace landlord {
namespace {

constexpr Color kRankColor{144, 0, 0}, kNameColor{102, 18, 96}, kAreaColor{1, 75, 112};

constexpr Board::Picture kPictures[] = {
    {"ui_bgrank.png", {603, 221}}, {"ui_txtrank.png", {320, 230}},  {"ui_nickname.png", {485, 230}},
    {"ui_txtpos.png", {669, 230}}, {"ui_txtrgold.png", {875, 230}}, {"hallline.png", {364, 544}},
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
  for (const Board::Picture& picture : kPictures) Board::addPicture(*this, picture, kDepthContent);
  const MenuItem* overall = _tabs.add(*menu(), {"ui_tabranka.png", "ui_tabranka0.png"},
                                      Board::at(kOverallTabAt), [this] { ShowRank(RankingKind::Overall); });
  const Point beside = kOverallTabAt + Point{overall->contentSize().width, 0};
  _tabs.add(*menu(), {"ui_tabrankm0.png", "ui_tabrankm1.png"}, Board::at(beside),
            [this] { ShowRank(RankingKind::Area); });
  ShowRank(RankingKind::Overall);
}

void LayerRank::ShowRank(RankingKind kind) {
  if (!_rows->fill(kind)) return;
  const bool overall = kind == RankingKind::Overall;
  const NetUser& me = *NetUser::getMyNetUser();
  _tabs.choose(overall ? kOverallTab : kAreaTab);
  _ownRank->setString(fmt::format("我的排名:{}", overall ? me.getAllRankStr() : me.getAreaRankStr()));
}

}  // namespace landlord
