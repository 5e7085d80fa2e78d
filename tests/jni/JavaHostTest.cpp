/*
 * Drives the game's native code against Java host classes, in both directions. Calls from C++ to
 * the host are judged by what they return or by the text that the activity's `notes` hands back,
 * while `call` invokes static Java methods that lead into the game. Answers that the host gives on
 * other threads change the shared state only in `HostAnswers::deliver`, so a test that needs them
 * first calls `awaitAnswers` and then delivers. The fixture's constructor argument picks the host,
 * complete or faulty. Two tests also launch the game in an offscreen window and draw its frames
 * one by one.
 */
#include <dlfcn.h>

#include "core/BuildSettings.h"
#include "core/CommonFunction.h"
#include "core/GlobalData.h"
#include "core/Navigation.h"
#include "core/NetUser.h"
#include "core/host/DownLoadPicManager.h"
#include "core/host/HostAnswers.h"
#include "core/host/MemberManager.h"
#include "core/pay/PayManager.h"
#include "core/pay/PropertyManager.h"
#include "desktop/LocalServer.h"
#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Settings.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TextField.h"
#include "jni/JavaText.h"
#include "tests/jni/JavaTest.h"

namespace landlord {
namespace {

using namespace CommonFunction;
using testing::ElementsAre;
using testing::FieldsAre;

// Puts the "faulty" folder on the class path. Its renderer and activity classes must still load,
// because `SetUp` asserts both; what is missing or throws is methods within them.
class FaultyJavaHost : public JavaTest {
 protected:
  FaultyJavaHost() : JavaTest("faulty") {}
};

TEST_F(JavaTest, TheHostsAnswersAboutTheDeviceArrive) {
  EXPECT_EQ(getMarketID(), "7001");
  // The emoji lies outside the Basic Multilingual Plane. JNI's modified UTF-8 would give it as two
  // surrogates of three bytes each, so equality with the ordinary four-byte form shows that the
  // text was converted and not just copied.
  EXPECT_EQ(getPhoneType(), "电视盒😀");
  EXPECT_EQ(getIMSI(), "460001234567890");
  EXPECT_EQ(getVersionName(), "2.5");
  EXPECT_EQ(getMAC(), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(getYaoyiyaoUserID(), "88");
  EXPECT_EQ(getSDCardDirectory(), "/sdcard/");
  EXPECT_TRUE(isFileExistInSDCard("图.png"));
  EXPECT_FALSE(isValidAndroidSysVer());
  EXPECT_TRUE(isDebugVersion());
  // Set to true beforehand, so the false two lines below has to come from `getHallUserInfo`.
  GlobalData::getGlobalData()->hallLaunch.startedFromHall = true;
  getHallUserInfo();
  EXPECT_FALSE(GlobalData::getGlobalData()->hallLaunch.startedFromHall);
  EXPECT_EQ(call(activity, "leakedTexts", "()I").i, 0);
}

TEST_F(JavaTest, RequestsReachTheHostWithTheirArguments) {
  // `pay` takes no account number, yet its note begins with 7: the number comes from this shared
  // user, which therefore has to be set before the calls.
  NetUser::getMyNetUser()->setDBID(7);
  vibrate(500);
  // The byte FF cannot occur in UTF-8. It has to arrive as U+FFFD, with the valid text before it
  // whole.
  setDBIDAndPassword(7, "密码😀\xFF");
  ReWriteUserIdentification(7, "id", "mac");
  sendAndroidRequest("url");
  shakeCancel();
  SendMyDBIDtoRecordVoteBeautiful(7);
  PeltoSendData_7038();
  moreGame();
  notifyFriend("13800000000", "");
  EXPECT_TRUE(huoDong());
  EXPECT_EQ(DoExchangeHFQ(7, 2001, "139"), "兑换码2001");
  PayManager::getPayManager()->pay(2, PayType::Beans);
  call(activity, "awaitAnswers", "()V");

  // The notes form one text in the order of the calls, so this checks order as well as arguments.
  // The empty second argument of `notifyFriend` leaves the space before its line break.
  EXPECT_EQ(
      fromJava(env, static_cast<jstring>(call(activity, "notes", "()Ljava/lang/String;").l)),
      "Vibrate 500\naccount 7 密码😀\uFFFD\nidentity 7 id mac\nfetch url\nshakeCancel\nwon 7\n7038\nmoreGame\n"
      "friend 13800000000 \nhuoDong\nexchange 7 2001 139\npay 7 PrenvikTV版 2 购买20000金豆 10001\n");
  EXPECT_EQ(call(activity, "leakedTexts", "()I").i, 0);
}

// This thread is in no native method, so nothing frees its local references: a call that left one behind
// would soon pass the capacity that -Xcheck:jni watches, and the warning fails the test.
TEST_F(JavaTest, RepeatedCallsLeaveNoLocalReferences) {
  // One call returns a text, one takes texts and one does both, so references made for arguments
  // and for results are each covered.
  for (int round = 0; round < 100; ++round) {
    EXPECT_EQ(getPhoneType(), "电视盒😀");
    EXPECT_TRUE(isFileExistInSDCard("图.png"));
    EXPECT_EQ(DoExchangeHFQ(7, 2001, "139"), "兑换码2001");
    ReWriteUserIdentification(7, "标识", "mac");
  }
  EXPECT_EQ(call(activity, "leakedTexts", "()I").i, 0);
}

// The way out after a failed lookup or a thrown exception differs from the normal one, and has its
// own chance to leave argument references behind.
TEST_F(FaultyJavaHost, RepeatedMissingAndThrowingCallsLeaveNoLocalReferences) {
  for (int round = 0; round < 100; ++round) {
    EXPECT_EQ(getMarketID(), "");
    EXPECT_EQ(getPhoneType(), "");
    EXPECT_EQ(DoExchangeHFQ(7, 2001, "139"), "");
    setDBIDAndPassword(7, "密码");
  }
}

TEST_F(JavaTest, AnswersFromOtherThreadsWaitForTheGameLoop) {
  struct : DownLoadPicManagerListener {
    void onDownLoadRet(const std::string& name, int /*code*/) override { downloaded = name; }
    std::string downloaded;
  } listener;
  GlobalData& global = *GlobalData::getGlobalData();
  // An old record to be displaced: after delivery the list must hold 1005 alone, so the host's
  // records replace earlier ones instead of joining them.
  global.SetRecordList(1001, "old", "");

  PayManager::getPayManager()->pay(2, PayType::Beans);
  MemberManager::getMemberManager()->queryIsMember(7, "secret");
  // The manager is given the address of a local object, so `listener` must stay in scope until its
  // callback has run.
  DownLoadPicManager::getDownLoadPicManager()->addListenerReq(&listener, "图.png");
  EXPECT_EQ(GetHFQNumber(7), 8);
  GetExchangeGoodsInfo();
  GetExChangGoodsRecord();
  // More than 32 bits can hold: cut to 32 bits the number would arrive as 705032704, and the text
  // compared below would differ.
  makeActivation(5'000'000'000, "礼包");
  matchBaoMing(3, kBaoMingWithPhone, 7, "139");
  shakeStart(2);
  GetVoteBeautifulStatus(7);
  call(activity, "awaitAnswers", "()V");
  // The answers have been waited for, yet the shared state is untouched until this thread delivers
  // them.
  EXPECT_EQ(global.couponCount, 0);

  HostAnswers::deliver();
  DownLoadPicManager::getDownLoadPicManager()->update();
  EXPECT_TRUE(PayManager::getPayManager()->isPayRet());
  EXPECT_EQ(PropertyManager::getPropertyManager()->getByID(Property::kCoupon).count, 2);
  EXPECT_TRUE(MemberManager::getMemberManager()->isMember());
  EXPECT_EQ(listener.downloaded, "图.png");
  EXPECT_EQ(global.couponCount, 30);
  EXPECT_THAT(global.goodsList, ElementsAre(FieldsAre(1005, 3, 20, 1, "大雨伞")));
  EXPECT_THAT(global.exchangeRecords, ElementsAre(FieldsAre(1005, "大雨伞", "123", "三月九日")));
  EXPECT_EQ(Settings::getText("activationResult"), "5000000000礼包");
  EXPECT_TRUE(Settings::getBool("isReturnActivation"));
  EXPECT_EQ(global.signUpMessage, "比赛3：7，139");
  EXPECT_EQ(global.signUpState, SignUpState::NeedsPhone);
  // 31.25 and 121.5 are exact in binary, so comparing them for equality holds without a tolerance.
  EXPECT_THAT(global.shake, FieldsAre(YaoYiYaoInfo::Status::Located, 31.25, 121.5, 40, 2));
  EXPECT_EQ(Settings::getInt("UD_VOTED_BEAUTIFUL_0"), 1);

  // The virtual machine finds native methods by exported names of this form. A symbol that the
  // linker hid would otherwise show up only when Java first called it.
  EXPECT_TRUE(dlsym(RTLD_DEFAULT, "Java_com_gamehall_landlord_nativePayRet"));
  EXPECT_TRUE(dlsym(RTLD_DEFAULT, "Java_com_gamehall_derazazivodovi_Derazazivodovi_nativePayRet"));
}

// Keeps the keys in order of arrival but only the latest touch, for the test to compare after each
// event.
struct InputProbe : Layer {
  InputProbe() {
    setKeysEnabled(true);
    registerTouches(0, true);
  }
  void onKey(Key key) override { keys.push_back(key); }
  bool ccTouchBegan(const Touch& touch) override {
    touched = touch.location;
    return true;
  }

  std::vector<Key> keys;
  Point touched;
};

TEST_F(JavaTest, TheRendererLaunchesAndDrivesTheGame) {
  ASSERT_NO_FATAL_FAILURE(launch(640, 400));
  EXPECT_TRUE(renderFrame());
  Director& director = Director::get();
  // The height is 720 units and the width follows the window's shape: 720 * 640 / 400 = 1152.
  EXPECT_EQ(director.winSize(), (Size{1152, 720}));
  EXPECT_TRUE(director.runningScene());

  director.replaceScene(Scene::create());
  // One frame lets the new scene take over, so that `runningScene` below gives the scene that is
  // to hold the probe.
  renderFrame();
  const InputProbe* probe = director.runningScene()->addChild(make<InputProbe>());
  // Four codes go in and two keys come out: a code without a key of its own is dropped.
  for (const int key : {0, 3, 7, 8}) call(renderer, "nativeKey", "(I)V", key);
  EXPECT_THAT(probe->keys, ElementsAre(Key::Enter, Key::Down));
  call(renderer, "nativeResize", "(II)V", 576, 360);
  // The window is now half the scene's size, so x is 100 * 2 = 200, and y, counted from the top in
  // the window but from the bottom in the scene, is 720 - 60 * 2 = 600. The coordinates must be
  // written as floating-point numbers, because JNI reads an F from variable arguments as a double.
  call(renderer, "nativeTouch", "(IFF)V", 0, 100.0, 60.0);
  EXPECT_EQ(probe->touched, (Point{200, 600}));

  TextField* field = director.runningScene()->addChild(TextField::create("", "Arial", 20));
  field->attachWithIME();
  EXPECT_TRUE(call(renderer, "nativeWantsText", "()Z").z);
  call(renderer, "nativeInsertText", "(Ljava/lang/String;)V", toJava(env, "斗地主"));
  // Takes away one character, which is three bytes of UTF-8 here, not one byte.
  call(renderer, "nativeDeleteBackward", "()V");
  EXPECT_EQ(field->text(), "斗地");

  call(renderer, "nativeOnPause", "()V");
  EXPECT_TRUE(director.isPaused());
  call(renderer, "nativeOnResume", "()V");
  EXPECT_FALSE(director.isPaused());
  director.end();
  EXPECT_FALSE(renderFrame());
}

TEST_F(JavaTest, StartUpLeadsThroughTheLogoToTheHallAndItsLogin) {
  // Time stands still from here on and moves only through `advance`, so the outcome does not
  // depend on how fast the machine is.
  Clock::makeVirtual(0);
  const auto server = LocalServer::start(LocalServer::Mode::Stepped, {});
  ASSERT_TRUE(server);
  BuildSettings::overrideHall(LocalServer::kAddress, server->port());
  ASSERT_NO_FATAL_FAILURE(launch(320, 180));
  renderFrame();
  EXPECT_EQ(Director::get().runningScene()->tag(), UI_Logo);

  const NetUser& me = *NetUser::getMyNetUser();
  // At most 200 frames of 50 ms, ten seconds of virtual time. The loop ends early once the account
  // has beans, and the checks below fail if it never gets them.
  for (int frame = 0; frame < 200 && me.getBean() == 0; ++frame) {
    Clock::advance(std::chrono::milliseconds(50));
    server->settle();
    ASSERT_TRUE(renderFrame());
  }
  EXPECT_EQ(Director::get().runningScene()->tag(), UI_Menu);
  EXPECT_GT(me.getBean(), 0);
  // `setDBIDAndPassword` leaves a note of this form, so the login also handed the account to the
  // host.
  EXPECT_THAT(fromJava(env, static_cast<jstring>(call(activity, "notes", "()Ljava/lang/String;").l)),
              testing::HasSubstr("account " + me.getDBIDbyString()));
  EXPECT_THAT(Assets::missing(), testing::IsEmpty());
}

TEST_F(FaultyJavaHost, MissingAndThrowingMethodsGiveTheDefaults) {
  EXPECT_EQ(getMarketID(), "");
  // The default here is true, while the complete host answers false, so the two tests can tell an
  // answer from a default.
  EXPECT_TRUE(isValidAndroidSysVer());
  EXPECT_FALSE(GetVoteBeautifulStatus(7));
  EXPECT_EQ(getPhoneType(), "");
  EXPECT_EQ(GetHFQNumber(7), 0);
  EXPECT_EQ(getMAC(), "");
  EXPECT_EQ(DoExchangeHFQ(7, 2001, "139"), "");
  EXPECT_FALSE(PayManager::getPayManager()->pay(2, PayType::Beans));
  // This method works in the faulty host too. It comes last to show that the failures before it
  // left no exception pending to spoil a later call.
  EXPECT_EQ(getVersionName(), "sound");
}

}  // namespace
}  // namespace landlord
