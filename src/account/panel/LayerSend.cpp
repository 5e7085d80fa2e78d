#include "account/panel/LayerSend.h"

#include "account/panel/PanelPage.h"

namespace landlord {
namespace {

/// Spread wider than at x 420, 540, 660 and 680, where position and gold would lie on each other.
constexpr RankingRows::Layout kRows{
    {{{400, 70, kWhite}, {560, 230, kWhite}, {750, 130, kWhite}, {890, 130, kWhite}}}, 250, 30};

}  // namespace

Ref<LayerSend> LayerSend::create() {
  return make<LayerSend>();
}

LayerSend::LayerSend() : _rows(addChild(RankingRows::create(kRows))) {
  ShowRank(RankingKind::Overall);
}

}  // namespace landlord
