// The message boxes, the wait overlay, and one page of all the other widgets.
#include "core/Canvas.h"
#include "tools/drive/Samples.h"
#include "ui/animation/AnimationItem.h"
#include "ui/animation/HandSprite.h"
#include "ui/animation/LoadItem.h"
#include "ui/animation/LordAnimation.h"
#include "ui/animation/RepeatAnimation.h"
#include "ui/animation/SpanTimeAnimation.h"
#include "ui/animation/ZouMaDengItem.h"
#include "ui/controls/AnimationButton.h"
#include "ui/controls/BoundedTextField.h"
#include "ui/controls/ImageButton.h"
#include "ui/controls/MenuItemScaleBig.h"
#include "ui/controls/PagedScrollLayer.h"
#include "ui/controls/PriorityMenu.h"
#include "ui/controls/ProgressBar.h"
#include "ui/controls/ScrollItems.h"
#include "ui/controls/SelectSprite.h"
#include "ui/controls/TableLayer.h"
#include "ui/dialogs/LayerCircleWait.h"
#include "ui/dialogs/LayerDlgBaseCS.h"
#include "ui/dialogs/LayerMsgBox.h"
#include "ui/dialogs/LayerMsgBoxTip.h"
#include "ui/dialogs/LayerMsgBoxYesOrNo.h"
#include "ui/dialogs/WaitLayer.h"
#include "ui/pictures/HeadAnimation.h"
#include "ui/pictures/NinePic.h"
#include "ui/pictures/NumberItem.h"
#include "ui/pictures/ThreePic.h"
#include "ui/pictures/Timer.h"
#include "ui/text/SpriteWordAndImage.h"
#include "ui/text/TipItem.h"
#include "ui/text/UserInfoItem.h"

namespace landlord {
namespace {

// Places widgets by hand on a stage, with one big page for the small ones and a sample for each
// dialog. The page is built in three steps, for controls, pictures and animations, after the
// picture sheets have been loaded. pagedButtons makes the content of the first tab: a grid is
// filled with buttons, handed to a pager that takes its page count from it, and shown last, once
// the window and page are set. Nodes belong to the parent they are added to, and the pointers kept
// here serve for further setup.
Ref<Layer> pagedButtons(Rect window) {
  constexpr int kItems = 10;
  auto pager = PagedScrollLayer::create();
  ScrollItems* grid = pager->addChild(ScrollItems::create(), 1);
  grid->setScissorArea({window.x, window.y + 120, window.width, window.height - 120});
  grid->setData(kItems, 2, 2);
  for (int index = 0; index < kItems; ++index) {
    const std::string name = index % 3 ? "confirm" : "cancel";
    Node* item = grid->addChild(ImageButton::create(name + "0.png", name + "1.png", {}), 0, index);
    item->setAnchor(kAnchorTopLeft);
    grid->setPos(*item, index);
  }
  pager->setScrollNode(grid);
  pager->SetScissorParam(window);
  pager->setTotalPage(grid->getTotalPage());
  pager->setPage(0);
  pager->hide();
  pager->show(kModalTouchPriority);
  return pager;
}

void addControls(Node& page) {
  // Everything in this panel is placed relative to this point, so the whole group can be moved by
  // changing it alone.
  const Point centre = ptp(250, 380);
  page.addChild(NinePic::create("box", 470, 620, centre));
  // Same size and centre as the box above, so that the tabs cover it exactly.
  TableLayer* tabs = page.addChild(TableLayer::create(470, 620, centre));
  // The window is 400 wide and starts 200 left of the centre, so it lies in the middle of the
  // panel with 35 to spare on either side.
  tabs->addPage("wulaiziqu", pagedButtons({centre.x - 200, centre.y - 10, 400, 290}));
  // The second tab has an empty page, as it is there just to give the first one a neighbour.
  tabs->addPage("laiziqu", Layer::create());

  page.addChild(ProgressBar::create("set_slideback.png", "set_redslide", "set_blue", 70),
                centre + Point{-200, 0});
  // The colours are the other way round and the value is lower, so both looks of the bar and two
  // filling levels can be compared.
  page.addChild(ProgressBar::create("set_slideback.png", "set_blueslide", "set_red", 20),
                centre + Point{-200, -60});
  for (const bool ticked : {true, false}) {
    const auto box = SelectSprite::selectWithFrameName("set_checkbox0.png", "set_checkbox1.png");
    // One box ticked at -170 and one clear at -110. The state is set on the box after it has
    // joined the page.
    page.addChild(box, centre + Point{ticked ? -170.0f : -110.0f, -110})->setState(ticked);
  }
  const auto field = BoundedTextField::textFieldWithMyPlaceHolder("请输入昵称", kTextFont, 26, 15, 220);
  page.addChild(field, centre + Point{70, -110})->setColor(kBrownText);
  // Attached last, when the field is on the page and has its colour, so that it is shown as being
  // edited.
  field->attachWithIME();
  // An empty node carries the position, so the text item inside it keeps whatever position it
  // gives itself.
  page.addChild(Node::create(), centre + Point{0, -210})
      ->addChild(SpriteWordAndImage::Create("快点吧，我等到花儿都谢了[3]你的牌打得也太好了[12]！", kTextFont,
                                            22, 380, ColorType::Brown));
}

void addPictures(Node& page) {
  // The first create makes the node. The second is called on the child that was added and takes
  // the two numbers.
  page.addChild(HeadAnimation::create(), ptp(570, 120))->create(2, 1);
  page.addChild(UserInfoItem::create(1), ptp(850, 90))
      ->show("昵称: 小桃 会员状态: 普通会员\n金豆: 36800 所在地: 浙江杭州");
  page.addChild(Timer::timerWithFrameName("clockback.png"), ptp(690, 220))->setVisible(true);
  page.addChild(NumberItem::create(20480), ptp(800, 220));
  page.addChild(HandSprite::create(), ptp(910, 220));
  page.addChild(LordAnimation::create(), ptp(1110, 90));
  page.addChild(ZouMaDengItem::create(), ptp(1130, 270))->play();
  // Kept in a pointer because it is scaled down to half before it starts to play.
  RepeatAnimation* plane = page.addChild(RepeatAnimation::create(), ptp(1160, 460));
  plane->setScale(0.5f);
  plane->play("plane", 3, 0.1f);
  page.addChild(TipItem::create(), ptp(880, 670))->show("牌局还未结束，不能退出游戏！", 0);
}

/// The frame animations and the buttons that play or grow, on a three-piece plate between the panel and the
/// wait animation.
void addAnimations(Node& page) {
  page.addChild(ThreePic::create("mm_bgultp.png", "mm_bgulmd.png", "mm_bgulbt.png", 120, ptp(602, 400), 200));
  page.addChild(AnimationButton::create("alarm0.png", "alarm0.png", "alarm", 5, {}), ptp(555, 400));
  // The menu itself gets no position. Its first child, the item, is moved instead, which relies on
  // the menu having at least one child.
  page.addChild(PriorityMenu::create({MenuItemScaleBig::create(Sprite::create("paixu0.png"), {})}))
      ->children()
      .front()
      ->setPosition(ptp(650, 400));
  AnimationItem* smoke = page.addChild(AnimationItem::create());
  // begin places and starts the animation, and repeat then keeps it going, so it is still moving
  // when the page is looked at.
  smoke->begin("changelord", 4, 0.25f, ptp(555, 510), 0.6f);
  smoke->repeat();
  // Given in seconds and far longer than a look at the page takes, so the signal does not stop in
  // the meantime.
  constexpr float kAnHour = 3600;
  SpanTimeAnimation* signal = page.addChild(SpanTimeAnimation::create(), ptp(650, 510));
  signal->setScale(2);
  signal->play("yaoyiyao_distance", 4, 0.25f, kAnHour);
}

const Samples::Add widgets("Widgets", [](Driver&) {
  // The widgets ask for their pictures by frame name, so the sheets must be loaded before the
  // first widget is created.
  for (const char* sheet : {"Image/set/set.plist", "Image/chat/gdchat.plist",
                            "Image/animation/animation1.plist", "Image/login/login.plist"})
    SpriteFrameCache::loadSheet(sheet);
  Scene& page = Samples::stage();
  addControls(page);
  addPictures(page);
  addAnimations(page);
});

/// The chick bounces well above and right of the strip, so the strip stands low on the left.
const Samples::Add loading("LoadItem",
                           [](Driver&) { Samples::stage().addChild(LoadItem::create(), ptp(300, 560)); });

const Samples::Add question("LayerMsgBoxYesOrNo", [](Driver&) {
  Scene& stage = Samples::stage();
  LayerMsgBoxYesOrNo* box = stage.addChild(LayerMsgBoxYesOrNo::create());
  // The callback holds a plain pointer to the box, which stays valid as long as the stage keeps
  // the box.
  box->create("强行退出后系统将接替您打完本局，本局将正常结算输赢。确定要退出吗？", [box] { box->hide(); });
  // Points at a button of the box, so it has to come after create has set the box up.
  stage.addChild(HandSprite::create())->pointAt(*box->cancelButton());
});

const Samples::Add statement("LayerMsgBoxYesOrNo.single", [](Driver&) {
  LayerMsgBoxYesOrNo* box = Samples::stage().addChild(LayerMsgBoxYesOrNo::create());
  // create1 takes a single callback, as the player has nothing to choose between here.
  box->create1("您的金豆不足，请先充值。", [box] { box->hide(); });
});

const Samples::Add tip("LayerMsgBoxTip", [](Driver&) {
  Samples::stage()
      .addChild(LayerMsgBoxTip::create())
      ->show(
          "亲爱的玩家：\n　　欢迎来到斗地主！每天登录都可以领取金豆，连续登录的天数越多，领到的金豆也越多。"
          "比赛场每晚八点开赛，名列前茅即可赢得话费券。\n　　祝您游戏愉快！");
});

const Samples::Add smallBox("LayerMsgBox", [](Driver&) {
  // Shown with an empty callback: the sample is about the look of the box, and agreeing deletes
  // nothing.
  Samples::stage().addChild(LayerMsgBox::create())->ShowMsg("确定要删除这个账号吗？", {});
});

const Samples::Add framed("LayerDlgBase", [](Driver&) {
  // Loaded before the dialog is built, because its title picture is asked for by name during
  // creation.
  SpriteFrameCache::loadSheet("Image/set/set.plist");
  LayerDlgBase* dialog =
      Samples::stage().addChild(LayerDlgBase::layerWithWidthHeight(650, 470, "set_systemset.png", true));
  // The close button is switched on explicitly, so the sample does not depend on how the dialog
  // sets it at first.
  dialog->closeButton()->setVisible(true);
  dialog->show();
});

const Samples::Add fullScreen("LayerDlgBaseCS", [](Driver&) {
  Samples::stage().addChild(LayerDlgBaseCS::layerWithWidthHeight("mm_lstitle.png"))->show();
});

const Samples::Add overlay("WaitLayer",
                           [](Driver&) { Samples::stage().addChild(WaitLayer::create())->show(); });

const Samples::Add spinner("LayerCircleWait",
                           [](Driver&) { Samples::stage().addChild(LayerCircleWait::create())->show(); });

}  // namespace
}  // namespace landlord
