/*
 * Lays the pack cards out in a paged scroll view and moves one focus over them and the return
 * button. Arrows and swipes both end in setFocus, which turns the page if needed, lights the
 * page's dot and places the hand. Enter acts on the focused item: a card buys its pack, the return
 * button does what Back does. Arrows and Enter are ignored while a modal dialog lies above the
 * shop.
 */
#include "shop/LayerShopWithScene.h"

#include <utility>

#include "core/Canvas.h"
#include "core/GameSound.h"
#include "core/Navigation.h"
#include "core/pay/PayManager.h"
#include "core/util/Text.h"
#include "engine/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layout.h"
#include "engine/scene/ScrollView.h"
#include "shop/ChangeInfoResult.h"
#include "shop/LayerOfShopItem.h"
#include "ui/Style.h"
#include "ui/animation/HandSprite.h"
#include "ui/dialogs/Modal.h"
#include "ui/text/TipItem.h"

namespace landlord {
namespace {

constexpr int kCards = AllRechargeInfo::kBeanPackCount;
constexpr int kCardsPerPage = 3;
constexpr int kPages = 2;
/// The focus is a card's index, or this.
constexpr int kFocusReturn = kCards;

constexpr Size kPageSize{971, 320};
constexpr float kCardWidth = 301;
constexpr float kCardGap = 17;
constexpr float kTurnSeconds = 0.2f;
// Indexed by focus, with the return button last. Cards 3 and 4 share the points of cards 0 and 1,
// because their page has been turned into view by then.
constexpr Point kFocusPoints[] = {{421, 430}, {735, 430}, {1049, 430}, {421, 430}, {735, 430}, {690, 596}};
constexpr const char* kPageDots[kPages] = {"firstPageSprite", "SecondPageSprite"};

constexpr int kDepthToast = 4, kDepthHand = 5;

// The shop stops every touch before the room list's menus; its own controls come before that.
constexpr int kControlPriority = kModalTouchPriority - 1;
constexpr int kCardPriority = kControlPriority - 1;

/// The cards keep together in the middle of a wide window, and so must the hand.
Point handPlace(Point design) {
  // Only x is scaled about the window's middle, by the same factor as the scroll view.
  return {winSize().width / 2 + (design.x - kDesignSize.width / 2) * fitScale(), ptp(design).y};
}

// Looks among the shop's siblings, so a shop without a parent is never under a dialog.
bool isUnderDialog(const Node& shop) {
  const Node* dialog = shop.parent() ? topModal(*shop.parent()) : nullptr;
  return dialog && dialog->depth() > shop.depth();
}

}  // namespace

Ref<LayerShopWithScene> LayerShopWithScene::create() {
  return make<LayerShopWithScene>();
}

Ref<Scene> LayerShopWithScene::scene() {
  auto scene = Scene::create();
  scene->setTag(UI_Shop);
  scene->addChild(create());
  return scene;
}

LayerShopWithScene::LayerShopWithScene()
    : _layout(addChild(Layout::create("Image/shopWithPageViewFrame.json"))),
      _toast(addChild(TipItem::create(), winSize().centre(), kDepthToast)),
      _hand(addChild(HandSprite::create(), kDepthHand)) {
  setKeysEnabled(true);
  registerTouches(kModalTouchPriority, true);
  _layout->setTouchPriority(kControlPriority);
  _layout->widget<MenuItem>("returnButton").setCallback([this] { touchReturnButtonEvent(); });
  setScrollView();
  setFocus(0);
}

void LayerShopWithScene::setScrollView() {
  const Point middle = _layout->widget("PageViewBackgroundPanel").position();
  _scrollView = addChild(ScrollView::create(kPageSize, kPages), middle - kPageSize.centre());
  _scrollView->setScale(fitScale());
  // Registered afresh so that its priority lies between the shop's own, which stops touches, and
  // that of the cards.
  _scrollView->unregisterTouches();
  _scrollView->registerTouches(kControlPriority, true);
  _scrollView->onSwipe = [this](int page) {
    // A swipe moves the focus to the new page's first card, but leaves it on the return button if
    // it was there.
    setFocus(_focus == kFocusReturn ? kFocusReturn : page * kCardsPerPage);
  };

  for (int i = 0; i < kCards; ++i) {
    const int page = i / kCardsPerPage;
    const int column = i % kCardsPerPage;
    // Three cards with their gaps fill a page exactly: 17 + 3 * (301 + 17) = 971. Card 4 is on
    // page 1 in column 1, so its x is 971 + 17 + 318 = 1306.
    const Point at{kPageSize.width * page + kCardGap + (kCardWidth + kCardGap) * column, 0};
    _cards.push_back(_scrollView->container()->addChild(
        LayerOfShopItem::create(AllRechargeInfo::entries[i], kCardPriority), at));
  }
}

void LayerShopWithScene::setPageIndex() {
  pageViewEvent(_scrollView->page());
}

void LayerShopWithScene::pageViewEvent(int page) {
  const int lit = page == 0 ? 0 : 1;
  for (int dot = 0; dot < kPages; ++dot)
    _layout->widget<Sprite>(kPageDots[dot]).setFrame(dot == lit ? "pageselectfocus.png" : "pageselect.png");
}

void LayerShopWithScene::touchShopItemButtonEvent(const Node& button) {
  // A button without a price label buys nothing.
  if (const auto* price = button.childByTag<Label>(kTagPriceLabel))
    PayManager::getPayManager()->payUnlessWaiting(leadingNumber(price->text()), PayType::Beans);
}

void LayerShopWithScene::onChangeInfo(bool succeeded, const std::string& text) {
  showChangeInfoResult(*_toast, succeeded, text);
}

void LayerShopWithScene::setFocus(int focus) {
  _focus = focus;
  // The return button belongs to no page; without the exception its index, 5, would count as page
  // 1 and turn there. After a swipe the page already matches, so no second scroll starts.
  if (const int page = focus / kCardsPerPage; focus != kFocusReturn && page != _scrollView->page())
    _scrollView->scrollToPage(page, kTurnSeconds);
  setPageIndex();
  _hand->setPosition(handPlace(kFocusPoints[focus]));
}

void LayerShopWithScene::keyArrowClicked(Key arrow) {
  if (isUnderDialog(*this)) return;
  if (_focus == kFocusReturn) {
    // Up returns to the first card of the page on view, not to the card that was left.
    if (arrow == Key::Up) setFocus(_scrollView->page() * kCardsPerPage);
    return;
  }
  if (arrow == Key::Left && _focus > 0) setFocus(_focus - 1);
  if (arrow == Key::Right && _focus < kCards - 1) setFocus(_focus + 1);
  if (arrow == Key::Down) setFocus(kFocusReturn);
}

void LayerShopWithScene::keyEnterClicked() {
  if (isUnderDialog(*this)) return;
  GameSound::getGameSound()->playClick();
  if (_focus == kFocusReturn) return keyBackClicked();
  _cards[_focus]->buy();
}

void LayerShopWithScene::keyBackClicked() {
  // A second key in the same frame would find the flag already reset.
  if (Director::get().nextScene()) return;
  // Reading the flag also sets it back to true, so a false holds for one Back only.
  Navigation::goTo(std::exchange(isFromLayerRoom, true) ? UI_Room : UI_PersonalInfo);
}

}  // namespace landlord
