/*
 * Builds the dialog that accounts for the last hand, all of it in the constructor. Places are
 * written as on a 960 by 640 sheet with y down; onSheet turns them into offsets from the centre of
 * _sheet, a node scaled to the window, and addPicture and addText hang the content there. The
 * figures come from shared records: ResultUserData by view seat, CGameView for multiples and the
 * fee, GlobalData for the mission. Those must be filled before create is called, because only
 * setTaskText changes a text afterwards.
 */
#include "table/layers/result/LayerResultMore.h"

#include <algorithm>

#include "core/Canvas.h"
#include "core/CommonFunction.h"
#include "core/GlobalData.h"
#include "core/rooms/Match.h"
#include "engine/Log.h"
#include "table/controller/CGameView.h"
#include "table/layers/SeatPlaces.h"
#include "table/layers/result/BoxPrize.h"
#include "table/layers/result/ResultUserData.h"
#include "ui/Style.h"
#include "ui/animation/HandSprite.h"
#include "ui/pictures/HeadAnimation.h"

namespace landlord {
namespace {

constexpr Size kFrame{904, 609};

// Places count from the top left of a sheet whose centre is the window's.
constexpr Size kSheet{960, 640};
constexpr Point kFirstHead{160, 190};
// Puts the three heads at x 160, 354 and 548, so that the two player rules fall between them.
constexpr float kHeadStep = 194;
constexpr Point kPlayerRules[] = {{255, 208}, {445, 208}}, kMissionRule{637, 308};
constexpr Point kMultiplesCaption{354, 456};
constexpr float kMultipleColumns[] = {208, 377, 551}, kMultipleRows[] = {438, 473};
constexpr Point kFeeCaption{276, 545}, kFee{319, 544};
constexpr Point kMissionBox{761, 221}, kMissionText{768, 372};
constexpr Size kMissionTextBox{236, 150};
constexpr Point kContinue{763, 490};
// From a player's head.
constexpr Point kLordMark{-63, 0}, kWinMark{-63, -63}, kName{0, 113};
// These are added to a head's place before onSheet flips it, so a positive y is downward: the
// first head's beans lie at {188, 343}, which becomes {-292, -23}.
constexpr Point kBeanCaption{-64, 152}, kBeans{28, 153}, kScoreCaption{-64, 190}, kScore{28, 190};

constexpr int kDepthText = 2, kDepthMarks = 3;
constexpr float kWinMarkScale = 0.5f;
constexpr float kSmallFont = CommonFunction::GetValueByDev(10), kFont = CommonFunction::GetValueByDev(12);
constexpr Color kFigureColor{105, 80, 3}, kMissionColor{22, 60, 103};

// Moves the origin to the sheet's centre and turns y upward: {160, 190} becomes {-320, 130}.
Point onSheet(Point place) {
  return {place.x - kSheet.width / 2, kSheet.height / 2 - place.y};
}

/// What the doublings of one kind add up to: everybody's for the landlord, a farmer's own for a farmer.
int doublings(const CGameView& view, int kind) {
  // Doublings are added, not multiplied. If the chairs chose 2, 4 and 2, a landlord gets 4 for
  // kind 2 and 4 for kind 4; a farmer who chose 2 gets 2 and 1. The floor of 1 stands for no
  // doubling.
  int sum = 0;
  for (int chair = 0; chair < kChairCount; ++chair) {
    const bool counts = view.meIsLord() || chair == view.m_myChair;
    if (counts && view.m_sGameEndInfor.cbDoubleMultiple[chair] == kind) sum += kind;
  }
  return std::max(sum, 1);
}

// The constants serve both as the mark in the record and as the factor shown; with neither mark
// set the factor is 1.
int springMultiple(const SGameEndInfor& end) {
  if (end.cbSpring == SGameEndInfor::kSpring) return SGameEndInfor::kSpring;
  return end.cbAntiSpring == SGameEndInfor::kAntiSpring ? SGameEndInfor::kAntiSpring : 1;
}

}  // namespace

Ref<LayerResultMore> LayerResultMore::create(Callback onContinue) {
  // Both sheets are loaded first because the constructor looks its pictures up by frame name.
  SpriteFrameCache::loadSheet("Image/result/result.plist");
  SpriteFrameCache::loadSheet("Image/shop/shop.plist");
  return make<LayerResultMore>(std::move(onContinue));
}

LayerResultMore::LayerResultMore(Callback onContinue)
    : LayerDlgBase(kFrame.width * fitScale(), kFrame.height * fitScale(), "jiesuanxiangqing.png") {
  // Has to exist before any picture or text is added, and before the button's place is worked out.
  _sheet = addChild(Node::create(), changePoint(0.5f, 0.5f));
  _sheet->setScale(fitScale());

  for (const Point rule : kPlayerRules) addPicture("js_line.png", rule);
  addPicture("js_line1.png", kMissionRule);
  for (size_t seat = 0; seat < kChairCount; ++seat) addPlayer(seat);
  addMultiples();
  addMission();

  const CGameView& view = *CGameView::getGameView();
  addPicture("resultxiaohao.png", kFeeCaption);
  const std::string fee = std::to_string(view.player(view.m_myChair).nBeanCost);
  Log::debug("szTaiFei 1 = {}", fee);
  Log::debug("szTaiFei = {}", fee);
  addText(fee, kFee, kFont, kAmountColor);

  // The button is a child of the dialog, not of the sheet, so its place goes through the sheet's
  // transform and it needs the same scale set by hand.
  MenuItem* next =
      addButton("js_continue.png", "", std::move(onContinue), _sheet->toParent().apply(onSheet(kContinue)));
  next->setScale(fitScale());
  dialogCursor = addChild(HandSprite::create(), kDepthMarks);
  dialogCursor->pointAt(*next);
}

Sprite* LayerResultMore::addPicture(std::string_view frame, Point place, int depth) {
  return _sheet->addChild(Sprite::create(frame), onSheet(place), depth);
}

Label* LayerResultMore::addText(std::string_view text, Point place, float size, Color color) {
  return _sheet->addChild(Label::create(text, kTextFont, size, color), onSheet(place), kDepthText);
}

void LayerResultMore::addPlayer(size_t seat) {
  const CGameView& view = *CGameView::getGameView();
  const ResultUserData& result = *ResultUserData::getResultUserData();
  const NetUser& user = result.users[seat];
  const Point head = kFirstHead + Point{kHeadStep * static_cast<float>(seat), 0};

  _sheet->addChild(HeadAnimation::create(), onSheet(head), kDepthText)
      ->create(CommonFunction::getPhoneHeadIndex(user.getHeadID()), kOwnSeat);
  // The loop counts view seats, while the landlord is recorded by table chair, so the comparison
  // uses the user's own chair.
  const bool lord = isChair(user.chair) && user.chair == view.m_sEnvironment.cbLandlordChair;
  if (lord) addPicture("dizhu.png", head + kLordMark, kDepthMarks);
  if (view.player(user.chair).bWin)
    addPicture(lord ? "lordwintextbig.png" : "farmerwinbig.png", head + kWinMark, kDepthMarks)
        ->setScale(kWinMarkScale);
  addText(user.getName(), head + kName, kSmallFont, kFigureColor);

  // In a knockout match the recorded amount is a score: the bean row reads 0 and the amount moves
  // to a second row.
  const bool knockout = Match::getMatch()->getMatchType() == enStationMatchType::Knockout;
  addPicture("matchbean.png", head + kBeanCaption);
  addText(knockout ? "0" : result.getBean(seat), head + kBeans, kFont, kAmountColor);
  if (!knockout) return;
  addPicture("matchscore.png", head + kScoreCaption);
  addText(result.getBean(seat), head + kScore, kFont, kAmountColor);
}

void LayerResultMore::addMultiples() {
  const CGameView& view = *CGameView::getGameView();
  const SGameEndInfor& end = view.m_sGameEndInfor;
  // The robbing factors of the three chairs multiply: 1, 2 and 2 show as X4.
  const int robbing = end.cbRobMultiple[0] * end.cbRobMultiple[1] * end.cbRobMultiple[2];
  // Laid out as on the screen, two rows of three, so its shape must match kMultipleRows and
  // kMultipleColumns.
  const int multiples[2][3] = {{end.cbBombMultiple, robbing, doublings(view, wire::kSuperDouble)},
                               {springMultiple(end), doublings(view, wire::kDouble), end.cbMingPaiMultiple}};

  addPicture("jiesuanbeishu.png", kMultiplesCaption);
  for (size_t row = 0; row < std::size(kMultipleRows); ++row)
    for (size_t column = 0; column < std::size(kMultipleColumns); ++column)
      addText("X" + std::to_string(multiples[row][column]), {kMultipleColumns[column], kMultipleRows[row]},
              kFont, kFigureColor);
}

void LayerResultMore::addMission() {
  const GlobalData& data = *GlobalData::getGlobalData();
  addPicture(boxPicture(data.missionBoxKind), kMissionBox);
  // Without a text no label is made and taskLabel stays null, which setTaskText checks.
  if (data.missionText.empty()) return;
  taskLabel = addText(data.missionText, kMissionText, kSmallFont, kMissionColor);
  taskLabel->setBox(kMissionTextBox, Align::Left);
}

void LayerResultMore::setTaskText() {
  const std::string& text = GlobalData::getGlobalData()->missionText;
  if (taskLabel && !text.empty()) taskLabel->setString(text);
}

}  // namespace landlord
