/*
 * Builds the result panel once, then refills and replays it for every hand. `show` takes the
 * figures from `CGameView` through `setResult` and then starts the animations with `play`. A
 * treasure box passes through `continuePlay20Set`, `boxHide`, `openBox` and `onBoxOpenRet`, and
 * `boxKind` holds its id from the first step to the last. Buttons and keys both end in
 * `continueClick` or `quitClick`, which cancel a pending change of tables before they act.
 */
#include "table/layers/result/GameResult.h"

#include <algorithm>

#include "core/Canvas.h"
#include "core/CommonFunction.h"
#include "core/GameSound.h"
#include "core/GlobalData.h"
#include "core/UserManager.h"
#include "core/pay/PropertyManager.h"
#include "core/rooms/Match.h"
#include "core/rooms/RoomManager.h"
#include "core/util/UseTimeLog.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/scene/Action.h"
#include "net/NetManager.h"
#include "table/controller/CGameView.h"
#include "table/layers/SeatPlaces.h"
#include "table/layers/cards/LayerAnimation.h"
#include "table/layers/cards/LayerSmallCard.h"
#include "table/layers/controls/GameMenu.h"
#include "table/layers/result/BoxPrize.h"
#include "table/layers/result/LayerResultMore.h"
#include "table/layers/result/ResultItems.h"
#include "table/layers/result/ResultUserData.h"
#include "table/layers/result/ScoreItem.h"
#include "table/layers/seats/HeadItem.h"
#include "table/layers/seats/LayerHead.h"
#include "table/layers/seats/LayerMark.h"
#include "table/screen/SceneNetGame.h"
#include "ui/animation/HandSprite.h"
#include "ui/controls/FrameImageMenuItem.h"
#include "ui/pictures/NumberItem.h"

namespace landlord {
namespace {

// Design points.
constexpr Point kBanner{640, 302}, kStamp{640, 230};
constexpr std::array<Point, 2> kLights{{{485, 264}, {637, 106}}};
constexpr std::array<Point, kChairCount> kSeatScores{{{77, 482}, {77, 252}, {1197, 252}}};
constexpr Point kFigures{640, 412};
constexpr Point kQuit{450, 478}, kContinue{830, 478};  ///< Just above the cards that are left in the hand.
/// Above the prize text, which it would cover at two thirds of the window's height.
constexpr Point kBox{640, 200};
constexpr Point kPrizeScore{607, 224}, kPrizeText{640, 320}, kShake{640, 454};
// From the middle of the figures' row.
constexpr float kBaseScoreCaption = -260, kBaseScore = -170;
constexpr float kBombCaption = -10, kBombs = 60;
constexpr float kMultipleCaption = 240, kMultiple = 330;
constexpr float kScoreMargin = 12;
/// The prize's plates are dark, so that its red text and digits stand neither on the stamp's gold nor on the
/// cards: each is as wide as what it carries, and the text's never reaches the open hands.
constexpr float kPrizePlateHeight = 100, kPrizeScorePlateHeight = 56;
constexpr float kPlateLead = 32;
constexpr float kHandGap = 8;
/// The own gain or loss stays this far from the mark of a shown hand, which stands beside the head.
constexpr float kMarkGap = 4;

enum Depth { kDepthStamp, kDepthBanner, kDepthControls, kDepthLights, kDepthCursor = 6, kDepthDetails = 100 };
enum Tag { kTagBox = 1, kTagShake, kTagDetails = 10001 };

constexpr float kBoxBeatSeconds = 0.4f, kBoxRestSeconds = 0.1f;
constexpr float kBoxLargest = 1.5f, kBoxSmallest = 0.8f;
constexpr float kShakeReach = 20;

constexpr uint8_t kShade = 100;
constexpr int kDetailsTouchPriority = -131;
constexpr int kFleeTipSeconds = 10;
constexpr float kChangeTableSeconds = 5;
constexpr std::string_view kChangeTableTimer = "changeTable";

/// The landlord plays against each farmer's multiple.
int totalMultiple(const CGameView& view) {
  if (!view.meIsLord()) return view.getLogicPlayerBeiShu(view.m_myChair);
  // Summed in 64 bits and clamped, since two large multiples could overflow an `int`. Farmers at 6
  // and 12 give the landlord 18.
  const int64_t sum = int64_t{view.getLogicPlayerBeiShu(ClockWise(view.m_myChair))} +
                      view.getLogicPlayerBeiShu(AntiClockWise(view.m_myChair));
  return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

/// Moves a long row in from the window's edge.
void placeInside(ScoreItem& score, Point wanted) {
  // Half of the scaled width plus the margin is the nearest that the centre may come to an edge. A
  // row 200 wide that is wanted at 77 moves to 112. If a row is too wide for the window, the right
  // edge wins.
  const float half = score.width() * score.scaleX() / 2 + kScoreMargin;
  score.setPosition(std::min(std::max(wanted.x, half), winSize().width - half), wanted.y);
}

// A node's own flag says nothing about a hidden ancestor, so the whole chain of parents is
// checked.
bool isShown(const Node& node) {
  for (const Node* up = &node; up; up = up->parent())
    if (!up->isVisible()) return false;
  return true;
}

/// A row at the window's left edge that would reach a mark right of it narrows to end just before the mark.
void keepOffMark(ScoreItem& score, Point wanted, const Node& mark) {
  if (!isShown(mark)) return;
  const Rect box = mark.worldBox();
  const float height = score.height() * score.scaleY();
  const float bottom = score.position().y - height / 2;
  // A row that lies wholly above or below the mark cannot touch it and keeps its size.
  if (bottom >= box.top() || bottom + height <= box.y) return;
  // For a mark that begins at 150 the room is 150 - 4 - 12 = 134. A row 200 wide is then scaled to
  // 0.67 and, placed again, spans 12 to 146.
  const float room = box.x - kMarkGap - kScoreMargin;
  if (score.width() * score.scaleX() <= room) return;
  score.setScale(room / score.width());
  placeInside(score, wanted);
}

}  // namespace

// Halves with integer division, so 8 gives 3 and 6 gives 2, while 1, 0 and negative numbers give
// 0.
int log2(int n) {
  int halvings = 0;
  for (; n > 1; n /= 2) ++halvings;
  return halvings;
}

Ref<GameResult> GameResult::create() {
  return make<GameResult>();
}

GameResult::GameResult() : LayerColor(kBlack, kShade), boxKind(Property::kNone) {
  UseTimeLog::start("加载结算图片");
  SpriteFrameCache::loadSheet("Image/result/result.plist");
  UseTimeLog::end("加载结算图片");
  SpriteFrameCache::loadSheet("Image/shop/shop.plist");

  banner = addChild(LordWinItem::create(), ptp(kBanner), kDepthBanner);
  stamp = addChild(LordRoleItem::create(), ptp(kStamp), kDepthStamp);
  for (size_t i = 0; i < lights.size(); ++i)
    lights[i] = addChild(LightItem::create(), ptp(kLights[i]), kDepthLights);
  for (ScoreItem*& score : seatScores) {
    score = addChild(ScoreItem::create(0));
    score->setScale(fitScale());
  }
  addFigures();
  addButtons();

  _prizePlate = addChild(Sprite::create("result_strip.png"), ptp(kPrizeText));
  prizeLabel = addChild(Label::create("", kTextFont, CommonFunction::GetValueByDev(15), kAmountColor),
                        ptp(kPrizeText));
  _prizeScorePlate = addChild(Sprite::create("result_strip.png"), ptp(kPrizeScore), kDepthControls);
  prizeScore = addChild(ScoreItem::create(0), ptp(kPrizeScore), kDepthLights);
  cursorSprite = addChild(HandSprite::create(), kDepthCursor);

  setKeysEnabled(true);
  scheduleUpdate();
  setVisible(false);
}

void GameResult::addFigures() {
  // The captions and numbers are children placed from the row's middle, so scaling or hiding this
  // one node affects them all.
  figures = addChild(Node::create(), ptp(kFigures), kDepthControls);
  figures->setScale(fitScale());
  figures->addChild(Sprite::create("result_strip.png"));
  // Stores the caption through the reference and returns the number, so one call sets both members
  // of a pair.
  const auto add = [this](Node*& caption, const char* frame, float captionX, float numberX) {
    caption = figures->addChild(Sprite::create(frame), Point{captionX, 0});
    return figures->addChild(NumberItem::create(0), Point{numberX, 0}, 1);
  };
  baseScoreNumber = add(baseScoreCaption, "RT_resultdifeng.png", kBaseScoreCaption, kBaseScore);
  bombNumber = add(bombCaption, "RT_bomb.png", kBombCaption, kBombs);
  multipleNumber = add(multipleCaption, "RT_zongbeishu.png", kMultipleCaption, kMultiple);
}

void GameResult::addButtons() {
  _menu = addChild(Menu::create(), kDepthControls);
  continueItem = _menu->addChild(FrameImageMenuItem::itemFromNormalImageFrame(
                                     "continue0.png", "continue1.png", [this] { continueClick(); }),
                                 ptp(kContinue));
  quitItem = _menu->addChild(
      FrameImageMenuItem::itemFromNormalImageFrame("R_tuichu0.png", "R_tuichu1.png", [this] { quitClick(); }),
      ptp(kQuit));
}

// Looks the screen up from this node, so it must not be used in the constructor, before the panel
// has been added to the table.
SceneNetGame& GameResult::table() const {
  return *SceneNetGame::of(*this);
}

void GameResult::show(bool fled) {
  Log::info("GameResult::show 显示结算 逃跑={:d}", fled);
  setVisible(true);
  setFocus(Focus::Continue);
  // `setResult` runs first, as an argument: it resets what the last hand or box left behind, and
  // `play` then animates the new values.
  play(fled, setResult(fled));
  // Sets the pointing hand's visibility at once instead of at the next frame.
  update(0);
}

void GameResult::hide() {
  // Leaving the panel does not forfeit an unopened box: the request goes out even if the player
  // never shook the phone.
  openBox();
  if (auto* details = childByTag<LayerResultMore>(kTagDetails)) {
    Log::info("GameResult::hide remove 结算详情");
    details->hide();
    removeChild(details);
  }
  setVisible(false);
}

void GameResult::clear() {
  table().reset(false, false, true, false);
}

bool GameResult::setResult(bool fled) {
  NetManager::getNetManager()->getTaskText();
  const CGameView& view = *CGameView::getGameView();
  const bool won = view.isWin();
  banner->setIsLordWin(won, view.meIsLord());
  stamp->setRole(won);
  setScores();
  setFigures();

  Log::info("{}", fled ? "逃跑，隐藏结算框" : "不是逃跑，显示结算框");
  banner->setVisible(!fled);
  stamp->setVisible(!fled);
  figures->setVisible(!fled);
  // Shown even after a flight, because a box may have hidden the menu and the player still has to
  // choose.
  _menu->setVisible(true);
  showPrizeScore(false);
  showPrizeText({});
  removeBoxPictures();
  return won;
}

void GameResult::setScores() {
  ResultUserData& result = *ResultUserData::getResultUserData();
  const bool knockout = Match::getMatch()->getMatchType() == enStationMatchType::Knockout;
  for (int chair = 0; chair < kChairCount; ++chair) {
    // Converts the logical chair to the seat as seen on screen, which indexes all the arrays
    // below. A chair without a seat is skipped, and the others are still filled.
    const int seatNumber = CommonFunction::GetChairEx(chair);
    if (!isChair(seatNumber)) {
      Log::info("椅子错误");
      continue;
    }
    const auto seat = static_cast<size_t>(seatNumber);
    // A copy is kept because `changeTable` clears the user list while the panel may still be open.
    // If no user is found, the earlier copy stays.
    if (const NetUser* user = UserManager::getUserManager()->getUserByDisplayChair(seatNumber))
      result.users[seat].copyData(*user);

    const SuperLandlordPlayer& player = CGameView::getGameView()->player(chair);
    const int64_t score = knockout ? player.nMatchScore : player.nScore;
    Log::debug("逻辑椅子 {} ,显示椅子是 {} ,分数是 {}, ", chair, seat, score);
    // The bean cost is added to the score, so 300 with a cost of 20 shows 320. The same sum is
    // kept in `ResultUserData`.
    result.beans[seat] = score + player.nBeanCost;
    seatScores[seat]->setScore(result.beans[seat]);
    // Undoes any narrowing by `keepOffMark` in an earlier hand. It must come after `setScore` and
    // before `placeInside`, which depends on both width and scale.
    seatScores[seat]->setScale(fitScale());
    placeInside(*seatScores[seat], ptp(kSeatScores[seat]));
  }
  // Only the own row can run into the mark beside the head, and it must have its final text and
  // place before it is tested.
  keepOffMark(*seatScores[kOwnSeat], ptp(kSeatScores[kOwnSeat]),
              *table().getLayerHead()->head(kOwnSeat)->mingSprite);
}

void GameResult::setFigures() {
  const CGameView& view = *CGameView::getGameView();
  const int bombMultiple = view.m_sGameEndInfor.cbBombMultiple;
  Log::debug("结算时的炸弹数：{}", bombMultiple);
  baseScoreNumber->setNumber(view.getDifen());
  // The view holds the bombs as a multiple that doubles for each one, so 8 is shown as 3 bombs.
  bombNumber->setNumber(log2(bombMultiple));
  multipleNumber->setNumber(totalMultiple(view));
}

void GameResult::play(bool fled, bool won) {
  if (fled) {
    table().getLayerAnimation()->playFlee(CGameView::getGameView()->getFleeChair(), true);
    table().getLayerMark()->showTip("有玩家逃跑，游戏结束", kFleeTipSeconds);
  } else {
    banner->play();
    stamp->play();
  }
  showLights(won && !fled);
  for (ScoreItem* score : seatScores) {
    // `onBoxOpenRet` hides the scores to make way for a prize, so they have to be shown again
    // here.
    score->setVisible(true);
    score->play();
  }
  UseTimeLog::start("播放结算");
}

void GameResult::showLights(bool show) {
  for (LightItem* light : lights) {
    light->setVisible(show);
    if (show) light->play();
  }
}

// The buttons and the remote.

void GameResult::continueClick() {
  // Otherwise the delayed change of tables could still fire after the player has chosen.
  unschedule(kChangeTableTimer);
  const bool practice =
      RoomManager::getRoomManager()->chosenStation.getMatchType() == enStationMatchType::Practice;
  // In the practice station a player with no bean left is sent to the exit instead of the next
  // hand, and the table is not reset.
  if (practice && NetUser::getMyNetUser()->getBean() < 1) return table().getGameMenu()->tuichuClick();

  // The old hand is cleared away before the player reports ready for the next.
  clear();
  table().getGameMenu()->readyClick();
}

void GameResult::quitClick() {
  unschedule(kChangeTableTimer);
  // Hiding first sends the request for a box still held, before the exit is started.
  hide();
  table().getGameMenu()->tuichuClick();
}

void GameResult::setFocus(Focus focus) {
  _focus = focus;
  // With the focus on the details the hand also points at the continue button, but `update` keeps
  // it hidden.
  cursorSprite->pointAt(focus == Focus::Quit ? *quitItem : *continueItem);
}

bool GameResult::takesKeys() const {
  return isVisible() && !table().isCovered();
}

// Worked out every frame, because whether the table is covered can change without a call to this
// panel.
void GameResult::update(float /*seconds*/) {
  // A box over the panel, and the details dialog, have a hand of their own.
  cursorSprite->setVisible(takesKeys() && _focus != Focus::Details && _menu->isVisible());
}

void GameResult::keyEnterClicked() {
  // The key is consumed only after this test, so a covered or hidden panel leaves it to others.
  if (!takesKeys()) return;
  consumeKey();
  if (_focus == Focus::Details) return jieSuanXiangQing_ContinueClick();
  GameSound::getGameSound()->playClick();
  if (_focus == Focus::Quit)
    quitClick();
  else
    continueClick();
}

void GameResult::keyArrowClicked(Key arrow) {
  if (!takesKeys() || _focus == Focus::Details) return;
  // Left and up choose quit, which stands left of continue; the other arrows choose continue.
  setFocus(arrow == Key::Left || arrow == Key::Up ? Focus::Quit : Focus::Continue);
}

// The details dialog.

void GameResult::jieSuanXiangQingClick() {
  // Removes an earlier dialog, so that a lookup by tag finds the new one.
  removeChildByTag(kTagDetails);
  addChild(LayerResultMore::create([this] { jieSuanXiangQing_ContinueClick(); }), kDepthDetails, kTagDetails)
      ->show({}, Dialog::kNoAutoHide, kDetailsTouchPriority);
  // From here the arrows do nothing and Enter goes to the dialog's continue. The next `show` puts
  // the focus back on the panel's button.
  setFocus(Focus::Details);
}

void GameResult::jieSuanXiangQing_ContinueClick() {
  const Node* details = childByTag(kTagDetails);
  // A dialog that is absent or already hidden must not start the next hand.
  if (details && details->isVisible()) continueClick();
}

void GameResult::setTaskText() {
  if (auto* details = childByTag<LayerResultMore>(kTagDetails)) details->setTaskText();
}

// The treasure box.

void GameResult::continuePlay20Set(int kind) {
  // A ruby is not a box, so the panel and any box already held stay as they are.
  if (kind == Property::kRuby) return;
  boxKind = kind;
  // Clears the middle of the panel for the box. Hiding the menu also hides the pointing hand,
  // through `update`.
  for (Node* covering : std::initializer_list<Node*>{stamp, banner, figures, _menu})
    covering->setVisible(false);
  removeBoxPictures();
  // The box swells, shrinks and settles in three beats of 0.4 seconds, rests for 0.1, and
  // `boxHide` follows after 1.3 seconds.
  addChild(Sprite::create(boxPicture(kind)), ptp(kBox), kDepthControls, kTagBox)
      ->runAction(act::sequence(
          {act::scaleTo(kBoxBeatSeconds, kBoxLargest), act::scaleTo(kBoxBeatSeconds, kBoxSmallest),
           act::scaleTo(kBoxBeatSeconds, 1), act::delay(kBoxRestSeconds), act::call([this] { boxHide(); })}));
}

// Despite its name this leaves the box on show and adds the earned text and the shake picture;
// `removeBoxPictures` takes both pictures away.
void GameResult::boxHide() {
  showPrizeText(boxEarnedText(boxKind));
  shakePicture = addChild(Sprite::create("shake_logo0.png"), ptp(kShake), kDepthControls, kTagShake);
  // The two relative moves cancel out, so the picture swings without drifting from its place.
  shakePicture->runAction(act::forever(act::sequence(
      {act::moveBy(kBoxBeatSeconds, {-kShakeReach, 0}), act::moveBy(kBoxBeatSeconds, {kShakeReach, 0})})));
  CommonFunction::shakeStart(kShakeOpensBox);
  Log::info("可以摇动手机打开箱子了");
}

void GameResult::openBox() {
  if (boxKind == Property::kNone) return;
  Log::info("GameResult::openBox 打开宝箱,宝箱ID是:{}", boxKind);
  // `boxKind` stays set after the request, because `onBoxOpenRet` still needs it to name the box
  // in the message.
  NetManager::getNetManager()->useProp(boxKind);
}

void GameResult::onBoxOpenRet(const CMD_GR_GameProp_Change& change) {
  // Must run before `boxKind` is reset below, or the text would lose the box's name.
  showPrizeText(acceptBoxPrize(change, boxKind));
  if (change.cbPrizeKind == kPrizeBeans) {
    // The amount is set before `showPrizeScore`, which sizes the plate by the digits. Phone credit
    // gets the text alone.
    prizeScore->setScore(change.lPrizeAmount);
    prizeScore->play();
    showPrizeScore(true);
  }
  // The box is spent; with the id left in place, `hide` would ask to open it again.
  boxKind = Property::kNone;
  removeBoxPictures();
  GameSound::getGameSound()->playAddGold();

  _menu->setVisible(true);
  figures->setVisible(true);
  banner->setVisible(false);
  // The seats' scores and the banner give way to the prize, while the lights come on whether the
  // hand was won or lost.
  for (ScoreItem* score : seatScores) score->setVisible(false);
  showLights(true);
}

void GameResult::showPrizeText(const std::string& text) {
  prizeLabel->setString(text);
  prizeLabel->setVisible(!text.empty());
  _prizePlate->setVisible(!text.empty());
  // Returning here also avoids dividing by the width of an empty label.
  if (text.empty()) return;
  // The prize has the space between the side players' open hands. With 500 points of room, a text
  // 600 wide is scaled by (500 - 64) / 600, about 0.73, and its plate fills the 500; a text 300
  // wide keeps its size on a plate of 364.
  const float room = openHandArea(kRightSeat).x - openHandArea(kLeftSeat).right() - 2 * kHandGap;
  const float width = prizeLabel->contentSize().width;
  prizeLabel->setScale(std::min(1.0f, (room - 2 * kPlateLead) / width));
  _prizePlate->stretchTo({std::min(width + 2 * kPlateLead, room), kPrizePlateHeight});
}

void GameResult::showPrizeScore(bool show) {
  prizeScore->setVisible(show);
  _prizeScorePlate->setVisible(show);
  if (show) _prizeScorePlate->stretchTo({prizeScore->width() + 2 * kPlateLead, kPrizeScorePlateHeight});
}

void GameResult::removeBoxPictures() {
  // Either picture may be present, depending on how far the box has got. `shakePicture` is cleared
  // so that it does not point to a removed child.
  removeChildByTag(kTagBox);
  removeChildByTag(kTagShake);
  shakePicture = nullptr;
}

// Changing tables.

void GameResult::changeTableClick() {
  Log::info("GameResult::changeTable 换桌");
  changeTable(true);
}

void GameResult::DelayChangeTable() {
  scheduleOnce(kChangeTableTimer, kChangeTableSeconds, [this] { DelayChangeTableCallBack(); });
}

void GameResult::DelayChangeTableCallBack() {
  Log::info("另外2个玩家是机器人，游戏结束时自动帮他换桌,不需要隐藏结算框");
  // The panel stays open, and the move is recorded as not made by the player.
  changeTable(false);
}

void GameResult::changeTable(bool byPlayer) {
  // The old companions are dropped from the list and the heads before a new seat is requested.
  UserManager::getUserManager()->clearUserList();
  table().getLayerHead()->clearOtherPlayer();
  // The kind of move and who caused it are recorded before the sit command is sent.
  GlobalData::getGlobalData()->sitTableInfo.setChangeTableInfo(enSitTableInfo::ChangeTable, byPlayer);
  NetManager::getNetManager()->sendSitCmd();
  CGameView::getGameView()->KillGameTimeCount();
}

}  // namespace landlord
