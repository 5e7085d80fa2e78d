#include "table/layers/cards/LayerMsgBoxChooseLaizi.h"

#include <algorithm>

#include "core/Canvas.h"
#include "table/controller/CGameView.h"
#include "table/layers/cards/MyCard.h"
#include "ui/pictures/NinePic.h"

namespace landlord {
namespace {

constexpr float kMinBoxWidth = 480, kBoxHeight = 320;
constexpr float kBoxMargin = 44;
constexpr Point kQuestion{640, 252};
constexpr Point kRows[] = {{640, 334}, {640, 436}};
constexpr float kQuestionSize = 28;
constexpr float kRowScale = 1.6f;
constexpr float kRowPadding = 13;
constexpr Color kWildTint{255, 214, 90};

}  // namespace

Ref<ChooseCard> ChooseCard::create() {
  return make<ChooseCard>();
}

void ChooseCard::setCard(const CardList& cards) {
  removeAllChildren();
  const Size size = getCardSize(true);
  setContentSize({size.width * static_cast<float>(cards.GetCount()), size.height});

  Point place = size.centre();
  for (const SSlandlordCard& card : cards) {
    // With its own face a wild card would make both readings look alike.
    MyCard* sprite = addChild(make<MyCard>(MyCard::GetSmallCardImageByIndex(card), false, true), place);
    if (card.IsWild()) sprite->setTint(kWildTint);
    place.x += size.width;
  }
}

Ref<LayerMsgBoxChooseLaizi> LayerMsgBoxChooseLaizi::create() {
  return make<LayerMsgBoxChooseLaizi>();
}

LayerMsgBoxChooseLaizi::LayerMsgBoxChooseLaizi() : LayerDlgBase(kMinBoxWidth, kBoxHeight) {}

void LayerMsgBoxChooseLaizi::ShowChoose(PaiXingChooseType type, const CardList& first,
                                        const CardList& second) {
  _chooseType = type;
  const auto longest = static_cast<float>(std::max(first.GetCount(), second.GetCount()));
  const float rowWidth = longest * getCardSize(true).width * kRowScale;
  reset(std::max(kMinBoxWidth, rowWidth + 2 * (kRowPadding + kBoxMargin)), kBoxHeight);

  addLabelEx("请点选要出的牌型", {}, ptp(kQuestion), Align::Centre, kTextFont, kQuestionSize, kBrownText);
  addReading(0, first, [this] { onPaixing0(); });
  addReading(1, second, [this] { onPaixing1(); });
  show();
}

void LayerMsgBoxChooseLaizi::addReading(int row, const CardList& cards, Callback onChosen) {
  const Size size{frameRect().width - 2 * kBoxMargin, getCardSize(true).height * kRowScale + 2 * kRowPadding};
  const auto plate = [size](const char* name) {
    Ref<Node> look = Node::create();
    look->setContentSize(size);
    look->addChild(NinePic::create(name, size.width, size.height, size.centre()));
    return look;
  };
  MenuItem* item =
      addButton(plate("reading"), plate("reading_pressed"), std::move(onChosen), ptp(kRows[row]), row);

  ChooseCard* faces = item->addChild(ChooseCard::create(), size.centre());
  faces->setCard(cards);
  faces->setAnchor(kAnchorCentre);
  faces->setScale(kRowScale);
}

void LayerMsgBoxChooseLaizi::onPaixing0() {
  hide();
  CGameView::getGameView()->OnButtonPaiXingChoose0(_chooseType);
}

void LayerMsgBoxChooseLaizi::onPaixing1() {
  hide();
  CGameView::getGameView()->OnButtonPaiXingChoose1(_chooseType);
}

}  // namespace landlord
