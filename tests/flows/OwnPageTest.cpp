// The personal-information screen and its avatar chooser, against the stand-in hall.
#include "account/LayerPersnalSet.h"
#include "core/Canvas.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextField.h"
#include "tests/flows/HallFlow.h"
#include "tests/support/LogWatch.h"

namespace landlord {
namespace {

using enum Key;

// Fifteen characters of three UTF-8 bytes each, 45 bytes in all. Ten of them take 30 bytes and an
// eleventh would need 33, which is why the hall keeps ten out of its 32.
constexpr char kLongestName[] = "一二三四五六七八九十甲乙丙丁戊";
/// What the hall's nickname keeps of it: its first 32 bytes, cut between characters.
constexpr char kHallKeeps[] = "一二三四五六七八九十";
constexpr Point kMiddle{640, 288};

class OwnPage : public HallFlow {
 protected:
  // The frame after goTo() lets the page come up before a test looks for its widgets.
  Driver& toOwnPage(const std::string& profile = {}) {
    toHall(profile);
    Navigation::goTo(UI_PersonalInfo);
    driver->frame();
    return *driver;
  }

  template <class Widget = Node>
  Widget& widget(const std::string& name) {
    return driver->find<Layout>()->widget<Widget>(name);
  }
  void tap(const std::string& name) { driver->tap(widget(name)); }
  const std::string& field() { return driver->find<TextField>()->getString(); }

  // size() counts bytes, so a name of ten Chinese characters gets 30 deletions. That is more than
  // enough, and the surplus ones must do nothing on an empty field.
  void typeName(std::string_view name) {
    tap("TextField_11");
    for (size_t left = field().size(); left > 0; --left) Input::deleteBackward();
    driver->type(name);
  }

  // Relies on the focus resting on the head button, as the first Enter has to open the chooser.
  // The wait gives the hall time to answer.
  void chooseLastHeadByRemote() {
    press({Enter, Right, Enter, Enter, Enter, Enter, Right, Enter});
    driver->wait(0.5);
  }

  bool isChoosing() { return driver->find<LayerPersnalSet>()->isVisible(); }
  // Reads the server's copy of the player, which can differ from me() until a change has been
  // accepted.
  int headAtHall() { return driver->server().player()->faceId; }
};

TEST_F(OwnPage, NameHeadAndSexSurviveARestart) {
  // Runs in the child process of ASSERT_EXIT, so only what is stored outlives it. Its result
  // travels as the exit code, because failed expectations in the child would not reach the parent.
  // The two extra characters typed must be dropped by the field.
  const auto firstRun = [this] {
    toOwnPage();
    typeName(std::string(kLongestName) + "多余");
    tap("Button_12");
    chooseLastHeadByRemote();
    std::_Exit(driver->shows("修改用户信息成功") && me().getNickName() == kLongestName ? 0 : 1);
  };
  ASSERT_EXIT(firstRun(), testing::ExitedWithCode(0), "");

  Driver& game = toOwnPage();
  EXPECT_EQ(field(), kHallKeeps);
  EXPECT_TRUE(game.showsPicture("show4_0.png"));
  EXPECT_TRUE(game.showsPicture("gerenzhongxin_xinbie_nv.png"));

  // Saving the already shortened name must leave it as it is, not cut it again.
  tap("SaveButton");
  game.wait(0.5);
  EXPECT_EQ(game.server().player()->nickname, kHallKeeps);
}

TEST_F(OwnPage, ARefusalRestoresNameAndHeadOnWhateverScreen) {
  Driver& game = toOwnPage();
  // Name and head are compared as a pair, since a refusal has to restore both and not just the
  // rejected name.
  const auto profile = [] { return std::pair(me().getNickName(), me().getHeadID()); };
  const auto before = profile();
  typeName("");
  chooseLastHeadByRemote();
  EXPECT_TRUE(game.shows("昵称不能为空"));
  EXPECT_EQ(profile(), before);
  EXPECT_EQ(field(), before.first);
  EXPECT_FALSE(game.showsPicture("show4_0.png"));

  typeName("");
  press({Down, Down, Down, Down});
  Input::key(Enter);
  // Back follows the saving Enter before the wait, so the refusal can arrive while the room list
  // is already up.
  press({Back});
  game.wait(0.5);
  EXPECT_EQ(game.screen(), "rooms");
  EXPECT_EQ(profile(), before);
}

TEST_F(OwnPage, TheChooserSendsNothingUnlessTheHeadChanges) {
  Driver& game = toOwnPage();
  // Drops the frames of the login, so that the final check sees only what the chooser sends.
  game.server().takeReceivedFrames();
  const LogWatch log;
  press({Enter});
  // The page stays behind the chooser, with its three buttons dimmed.
  for (const char* card : {"profileCard", "recordCard"}) EXPECT_TRUE(widget(card).isShown()) << card;
  for (const char* button : {"chongZhiButton", "SaveButton", "ReturnButton"})
    EXPECT_FALSE(widget<MenuItem>(button).isEnabled()) << button;
  press({Left, Right, Right, Enter});
  EXPECT_FALSE(isChoosing());
  press({Enter, Right, Enter, Right, Right, Right, Enter});
  EXPECT_FALSE(isChoosing());
  // Gives a frame sent by mistake time to reach the server before the check for none.
  game.wait(0.5);
  EXPECT_THAT(game.server().takeReceivedFrames(), testing::IsEmpty());
  // The return button tells the page of no head.
  EXPECT_THAT(log.text, testing::HasSubstr("LayerPersonalInformation::clickHead"));
  EXPECT_THAT(log.text, testing::HasSubstr("LayerPersonalInformation::setHead -1"));

  press({Enter, Back});
  EXPECT_EQ(game.screen(), "rooms");
}

TEST_F(OwnPage, ADragSnapsToTheNearestHeadAndATapChoosesIt) {
  Driver& game = toOwnPage();
  struct Step {
    float from, to;
    int headId;
  };
  // Each row starts from the head chosen by the row before. From 1047 a drag of 100 to the left
  // passes the midpoint and snaps to 1048; the next one, of 80, falls short and springs back to
  // 1048.
  for (const auto [from, to, headId] :
       {Step{1270, 10, 1050}, {10, 1270, 1047}, {640, 540, 1048}, {640, 560, 1048}}) {
    tap("HeadButton");
    game.drag({from, 150}, {to, 150});
    // A tap beside the middle must neither choose a head nor close the chooser.
    game.tap(kMiddle + Point{-180, 0});
    ASSERT_TRUE(isChoosing());
    game.tap(kMiddle);
    game.wait(0.5);
    EXPECT_FALSE(isChoosing());
    EXPECT_EQ(headAtHall(), headId) << from << " to " << to;
  }
}

TEST_F(OwnPage, ACancelledDragLeavesTheHeadsWhereItTookThem) {
  Driver& game = toOwnPage();
  tap("HeadButton");
  // The centred head is the one drawn largest, so the greatest scale among the "show" sprites
  // finds it.
  const auto centredX = [&] {
    float x = 0, scale = 0;
    for (const Ref<Node>& child : game.find<LayerPersnalSet>()->children())
      if (const auto* head = dynamic_cast<const Sprite*>(child.get());
          head && head->frameName().starts_with("show") && head->scaleX() > scale)
        std::tie(x, scale) = std::pair(head->position().x, head->scaleX());
    return x;
  };
  const auto dragThenCancel = [&](float from, float to) {
    // Raw touches take window points, hence ptp(); the driver's own drag() is given design points.
    Input::touch(TouchPhase::Began, ptp(from, 150));
    Input::touch(TouchPhase::Moved, ptp(to, 150));
    Input::touch(TouchPhase::Cancelled, ptp(to, 150));
    game.frame();
  };
  dragThenCancel(640, 600);
  EXPECT_EQ(centredX(), ptp(600, 0).x);
  // Starts again at 640 but moves the heads on from 600, so another 40 to the left brings them to
  // 560.
  dragThenCancel(640, 600);
  EXPECT_EQ(centredX(), ptp(560, 0).x) << "the next drag goes on from there";
  EXPECT_TRUE(isChoosing());
}

TEST_F(OwnPage, AChannelWithoutAShopSaysSo) {
  Driver& game = toOwnPage(R"({"channel": "7050"})");
  tap("chongZhiButton");
  EXPECT_TRUE(game.shows("此功能近期将开放"));
  EXPECT_EQ(game.screen(), "account");
}

}  // namespace
}  // namespace landlord
