#include "account/panel/LayerSend.h"

#include "account/panel/PanelPage.h"
#include "engine/Director.h"

namespace landlord {
namespace {

constexpr RankingRows::Layout kRows{
    {{{240, 70, kWhite}, {400, 230, kWhite}, {590, 130, kWhite}, {730, 130, kWhite}}}, 190, 30};

}  // namespace

Ref<LayerSend> LayerSend::create() {
  return make<LayerSend>();
}

LayerSend::LayerSend()
    : _rows(addChild(RankingRows::create(kRows), winSize().centre() - Board::kSize.centre())) {
  ShowRank(RankingKind::Overall);
}

}  // namespace landlord
