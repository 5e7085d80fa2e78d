/*
 * Shows the table's effects as children of one layer, so that emptying the layer ends whatever is
 * running. A play enters through `play`, which stores its seat and type and picks an effect; bombs
 * pass through a delay and are checked against the stored type when it ends. The reveals run in
 * two halves, card backs first and then, from a callback, the faces, which are read from the
 * controller at that moment. Places are kept in design points and converted with ptp on use.
 */
#include "table/layers/cards/LayerAnimation.h"

#include <cmath>

#include "core/Canvas.h"
#include "core/CommonFunction.h"
#include "core/store/SetConfig.h"
#include "engine/Log.h"
#include "table/controller/CGameView.h"
#include "table/layers/cards/MyCard.h"
#include "ui/animation/AnimationItem.h"
#include "ui/animation/PlaneItem.h"

namespace landlord {
namespace {

constexpr float kQuickFrame = 0.1f, kSlowFrame = 0.2f;  ///< Seconds.
constexpr int kRocketFrames = 3, kBombFrames = 6, kDragonFrames = 4, kSpringFrames = 4, kBackFrames = 3;
constexpr float kCrossingSeconds = 1, kCrossingScale = 2;
constexpr float kStampFirstScale = 2;
constexpr FloatPair kStampSteps[] = {{0.4f, 0.5f}, {0.1f, 1.5f}, {0.1f, 0.7f}};
constexpr float kBombDelay = 0.5f;
constexpr float kSpringSeconds = 3, kSpringLastScale = 3;
constexpr float kFaceUpSeconds = 2;
constexpr int kVibrationMilliseconds = 500;
constexpr int kDepthBurst = -1, kDepthFace = 1, kDepthBack = 2;

// Design points.
constexpr Point kSeatPlaces[kChairCount] = {{640, 340}, {310, 158}, {900, 158}};
constexpr Point kMiddle{640, 320}, kLeftEdge{0, 320}, kRightEdge{1280, 320};
constexpr Point kRocketFrom{640, 800}, kRocketTo{640, 0};
constexpr Point kWildCardPlace{480, 150};
constexpr Point kFirstDiPaiBack{480, 175}, kFirstDiPaiFace{483, 175};
constexpr float kDiPaiStep = 160;
constexpr int kDiPaiCount = 3;

/// Small pictures that fly apart, spinning, and fade.
struct Burst {
  const char* frame;
  int count;
  float reach;
  float seconds;
  float stagger;  ///< Seconds from one to the next.
};
constexpr Burst kSparks{"effect_spark.png", 28, 260, 0.7f, 0.004f};
constexpr Burst kPetals{"effect_petal.png", 48, 680, 2.2f, 0.04f};

void addBurst(Node& layer, const Burst& burst, Point centre, float delay) {
  // Steps of the golden angle and ratio scatter evenly, and leave the game's random numbers alone.
  constexpr float kGoldenAngle = 2.39996f, kGoldenRatio = 1.618f;
  // The last of the 48 petals starts after 47 * 0.04 = 1.88 s and is gone at about 4.1 s; the 28
  // sparks take about 0.8 s plus their delay.
  for (int i = 0; i < burst.count; ++i) {
    const auto n = static_cast<float>(i);
    // Ranges from 0.5 up to 1, so a piece flies at least half the reach. Piece 1 gets 0.5 + 0.5 *
    // 0.618 = 0.809, and a spark then flies about 210. The same factor sets its size, so far
    // flyers are also the large ones.
    const float vigour = 0.5f + 0.5f * std::fmod(n * n * kGoldenRatio, 1.0f);
    const Point flight =
        Point{std::cos(n * kGoldenAngle), std::sin(n * kGoldenAngle)} * (burst.reach * vigour);
    const Action fly(burst.seconds, [centre, flight, vigour](Node& piece, float progress, Point&, bool) {
      const float left = 1 - progress;
      // Fast at first, then slowing: at half time a piece has covered 1 - 0.25 = 0.75 of its way,
      // while its opacity is still 0.875 of full.
      piece.setPosition(centre + flight * (1 - left * left));
      // The sign of the horizontal flight sets the direction of the spin, so pieces to the left
      // and right turn opposite ways.
      piece.setRotation(progress * flight.x);
      piece.setScale(vigour);
      piece.setOpacity(static_cast<uint8_t>(kOpaque * (1 - progress * progress * progress)));
    });
    Sprite* piece = layer.addChild(Sprite::create(burst.frame), centre, kDepthBurst);
    // Hides the piece while it waits in the centre; `fly` sets the opacity once it starts.
    piece->setOpacity(0);
    piece->runAction(act::sequence({act::delay(delay + n * burst.stagger), fly, act::removeSelf()}));
  }
}

void cross(AnimationItem& item, Point from, Point to) {
  item.repeat();
  item.moveFromTo(from, to, kCrossingSeconds, true);
}

/// The place of the k-th bottom card of the reveal.
Point diPaiPlace(Point first, int k) {
  // The step is scaled to the window before it is multiplied. The backs stand at 480, 640 and 800
  // in design points.
  return ptp(first) + Point{changeDX(kDiPaiStep) * static_cast<float>(k), 0};
}

void vibrate() {
  if (SetConfig::getSetConfig()->getShock()) CommonFunction::vibrate(kVibrationMilliseconds);
}

}  // namespace

Ref<LayerAnimation> LayerAnimation::create() {
  return make<LayerAnimation>();
}

void LayerAnimation::play(int chair, const CARD_SUIT& play) {
  Log::debug("LayerAnimation::play");
  // Effects are placed by view seat, so the logical chair is converted once, here.
  animSeat = CommonFunction::GetChairEx(chair);
  // Stored even for a type without an effect, which is how a later play calls off a bomb that is
  // still waiting.
  animType = play.cbSuitType;
  switch (animType) {
    case SUIT_ROCKET: playRocket(); break;
    case SUIT_BOMB:
    case SUIT_SOFT_BOMB: scheduleOnce("delayPlay", kBombDelay, [this] { delayPlay(); }); break;
    case SUIT_SGL_TRACTOR:
    case SUIT_DBL_TRACTOR: playDragon(); break;
    case SUIT_TRI_TRACTOR:
    case SUIT_PLANE:
    case SUIT_FOUR_AND_TWO: playPlane(); break;
    default: break;
  }
}

void LayerAnimation::delayPlay() {
  // Another play may have come in during the half second. Its type has then replaced the bomb's,
  // and the bomb is dropped.
  if (animType != SUIT_BOMB && animType != SUIT_SOFT_BOMB) return;
  playBomb(animSeat);
  vibrate();
}

void LayerAnimation::playRocket() {
  clear();
  AnimationItem* rocket = addChild(AnimationItem::create());
  // The place is left empty because `cross` sets the start of the flight. The rocket brings its
  // vibration as the item's callback, whereas a bomb gets it from delayPlay.
  rocket->begin("animation_rocket", kRocketFrames, kQuickFrame, {}, kCrossingScale, vibrate);
  cross(*rocket, ptp(kRocketFrom), ptp(kRocketTo));
}

void LayerAnimation::playBomb(int seat) {
  // Checked before `clear`, so a seat that is none leaves the running effect alone; it also guards
  // the index into kSeatPlaces.
  if (!isChair(seat)) return;
  clear();
  AnimationItem* bomb = addChild(AnimationItem::create());
  bomb->begin("bomb", kBombFrames, kSlowFrame, ptp(kSeatPlaces[seat]));
  bomb->play(true);
  // The first frame is the lit bomb.
  addBurst(*this, kSparks, ptp(kSeatPlaces[seat]), kSlowFrame);
}

void LayerAnimation::playDragon() {
  Log::debug("LayerAnimation::playDragon");
  clear();
  AnimationItem* dragon = addChild(AnimationItem::create());
  dragon->begin("dragon", kDragonFrames, kQuickFrame, {}, kCrossingScale);
  cross(*dragon, ptp(kLeftEdge), ptp(kRightEdge));
}

void LayerAnimation::playPlane() {
  clear();
  addChild(PlaneItem::create(), ptp(kRightEdge))->play();
}

void LayerAnimation::playChunTian() {
  clear();
  AnimationItem* spring = addChild(AnimationItem::create());
  spring->begin("chuntian", kSpringFrames, kQuickFrame, ptp(kMiddle));
  spring->repeat();
  // The frames go on looping while the picture grows to three times its size, and the petals start
  // at once behind no delay.
  spring->scaleTo(kSpringSeconds, kSpringLastScale, false);
  addBurst(*this, kPetals, ptp(kMiddle), 0);
}

void LayerAnimation::playFlee(int seat, bool clearFirst) {
  // Passing false keeps earlier stamps, so several seats can be shown as fled together. The
  // clearing comes before the seat check and happens even for a seat that is none.
  if (clearFirst) clear();
  if (!isChair(seat)) return;
  AnimationItem* stamp = addChild(AnimationItem::create());
  stamp->begin("result_flee.png", 1, 0, ptp(kSeatPlaces[seat]));
  stamp->scale3times(kStampFirstScale, kStampSteps[0], kStampSteps[1], kStampSteps[2], false);
}

void LayerAnimation::playFanPai() {
  clear();
  const SSlandlordCard wild = CGameView::getGameView()->getLaizi();
  // playFanDiPai makes the opposite check, so just one of the two reveals runs, whichever of them
  // is called.
  if (!wild.IsValid()) return playFanDiPai();
  AnimationItem* back = addChild(AnimationItem::create(), kDepthBack);
  back->begin("cardback", kBackFrames, kSlowFrame, ptp(kWildCardPlace), 1, [this] { fanPaiCallBack(); });
  back->play(true);
}

void LayerAnimation::fanPaiCallBack() {
  // Asks the controller again instead of keeping the card from the start of the turn.
  showFaceUp(CGameView::getGameView()->getLaizi(), ptp(kWildCardPlace));
}

void LayerAnimation::playFanDiPai() {
  // Returns before `clear`, so a call in a hand with a wild card does not wipe out that card's
  // reveal.
  if (CGameView::getGameView()->getLaizi().IsValid()) return;
  clear();
  for (int k = 0; k < kDiPaiCount; ++k) {
    AnimationItem* back = addChild(AnimationItem::create(), kDepthBack);
    // One back carries the callback for the whole row; with a callback on each, the three faces
    // would be laid three times over.
    back->begin("cardback", kBackFrames, kSlowFrame, diPaiPlace(kFirstDiPaiBack, k), 1,
                k == 0 ? Callback([this] { fanDiPaiCallBack(); }) : Callback());
    back->play(true);
  }
}

void LayerAnimation::fanDiPaiCallBack() {
  int turned = 0;
  for (const SSlandlordCard& card : CGameView::getGameView()->m_sEnvironment.lstDiPai) {
    // Stops at the three places there are; a shorter list shows fewer faces.
    if (turned == kDiPaiCount) break;
    showFaceUp(card, diPaiPlace(kFirstDiPaiFace, turned++));
  }
}

void LayerAnimation::showFaceUp(const SSlandlordCard& card, Point position) {
  const std::string frame = MyCard::GetCardImageByIndex(card);
  // A card without a picture is skipped.
  if (frame.empty()) return;
  addChild(Sprite::create(frame), position, kDepthFace)
      ->runAction(act::sequence({act::delay(kFaceUpSeconds), act::removeSelf()}));
}

void LayerAnimation::clear() {
  removeAllChildren();
}

}  // namespace landlord
