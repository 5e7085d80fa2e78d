/*
 * Logs in, registers and switches accounts through the dialogs over the hall, with taps and typed
 * text, and checks the outcome against the user's id and the built-in server. The fixture opens
 * the login dialog on arrival; fill and submit work on whichever form is in front, and registerAs
 * comes back to the login dialog so that calls can follow each other. After a login the dialog is
 * closed and has to be opened again from the hall's menu. The last fixture launches at several
 * window sizes and measures the pictures of both forms instead of using them.
 */
#include <algorithm>
#include <set>

#include "account/LayerPersnalSet.h"
#include "account/login/LayerLogin.h"
#include "account/login/LayerRegister.h"
#include "account/login/LayerUserList.h"
#include "core/GlobalData.h"
#include "core/store/UserXML.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextField.h"
#include "tests/flows/HallFlow.h"

namespace landlord {
namespace {

// Places to tap, with y counted downwards. They hold for the default window only, which is why the
// tests at other sizes measure the pictures instead.
constexpr Point kId{620, 335}, kPassword{650, 399}, kListButton{771, 335}, kLogIn{822, 488},
    kToRegistration{458, 488};
constexpr Point kNick{612, 303}, kNewPassword{612, 374}, kHead{844, 312}, kRegister{640, 493};
// The rows of the account list are 54 apart, and a row's delete mark is level with its text.
constexpr Point kFirstRow{642, 377}, kSecondRow{642, 431}, kDeleteFirst{777, 377};

class LoginDialog : public HallFlow {
 protected:
  void SetUp() override {
    // Marks the gift as already shown. Otherwise it would open over the hall and take the first
    // keys and taps.
    GlobalData::getGlobalData()->sendGoldDialogShown = true;
    toHall();
    hall().menuChangeUserButtonCallback();
  }

  void fill(Point field, std::string_view text) {
    driver->tap(field);
    // A failure here ends only this helper, and the calling test goes on with its next line.
    ASSERT_TRUE(Input::attachedField());
    // Cleared first, because typing adds to the text that is already there.
    Input::attachedField()->setString("");
    driver->type(text);
  }

  void submit(Point button) {
    driver->tap(button);
    // Pressing a button must also take the keyboard away from the field.
    EXPECT_FALSE(Input::attachedField());
    driver->wait(1);
  }

  /// From the login dialog. Gives the new account's id.
  int32_t registerAs(std::string_view nickname, std::string_view password) {
    driver->tap(kToRegistration);
    fill(kNick, nickname);
    fill(kNewPassword, password);
    submit(kRegister);
    EXPECT_FALSE(isWaiting());
    // Registering logs the new account in and closes the form, so the login dialog is opened again
    // for the next step.
    hall().menuChangeUserButtonCallback();
    return me().dbid;
  }
};

TEST_F(LoginDialog, ARegisteredAccountLogsInWithItsPasswordOnly) {
  const int32_t device = me().dbid;
  const int32_t first = registerAs("小桃", "secret1");
  const int32_t second = registerAs("阿牛", "secret2");
  EXPECT_NE(first, device);
  EXPECT_NE(second, first);

  driver->tap(kLogIn);
  EXPECT_TRUE(driver->shows("请填写帐号ID"));
  fill(kId, std::to_string(first));
  driver->tap(kLogIn);
  EXPECT_TRUE(driver->shows("请填写密码"));

  // This is the password of the second account, not of the first, whose id stands in the field.
  // The login must fail and leave the second account logged in.
  fill(kPassword, "secret2");
  // The typed password may not be readable anywhere on the screen.
  EXPECT_FALSE(driver->shows("secret"));
  submit(kLogIn);
  EXPECT_TRUE(driver->waitUntil([&] { return !isWaiting(); }));
  EXPECT_EQ(me().dbid, second);

  hall().menuChangeUserButtonCallback();
  // Only the password is typed, so the id from the failed attempt must still stand in its field.
  fill(kPassword, "secret1");
  submit(kLogIn);
  EXPECT_EQ(me().dbid, first);
  EXPECT_TRUE(driver->shows("小桃"));
  EXPECT_FALSE(isWaiting());
}

TEST_F(LoginDialog, SavedAccountsLogInAndCanBeForgotten) {
  const int32_t device = me().dbid;
  const int32_t registered = registerAs("小桃", "secret1");
  const LayerUserList& list = *driver->find<LayerUserList>();

  driver->tap(kListButton);
  // The first row is the device's own account, which logs in without a typed password.
  driver->tap(kFirstRow);
  EXPECT_FALSE(list.isVisible());
  submit(kLogIn);
  EXPECT_EQ(me().dbid, device);

  hall().menuChangeUserButtonCallback();
  driver->tap(kListButton);
  driver->tap(kDeleteFirst);
  EXPECT_EQ(UserXML::getUserXML()->getCount(), 1);
  // With one account left the second row is empty, so a tap on it chooses nothing and the list
  // stays open.
  driver->tap(kSecondRow);
  EXPECT_TRUE(list.isVisible());
  // The registered account has moved up into the first row.
  driver->tap(kFirstRow);
  submit(kLogIn);
  EXPECT_EQ(me().dbid, registered);

  hall().menuChangeUserButtonCallback();
  driver->tap(kListButton);
  driver->tap(kToRegistration);
  EXPECT_FALSE(list.isVisible());
  EXPECT_TRUE(driver->find<LayerLogin>()->isVisible()) << "the tap that closes the list does nothing else";
}

TEST_F(LoginDialog, RegistrationNamesTheFirstFaultAndSendsNothing) {
  // Where several faults apply, the earlier check wins: abc with 12345 is told about the nickname.
  // Three Latin letters are too short but two Chinese characters are not, so length is not a count
  // of characters.
  const struct {
    const char *nickname, *password, *fault;
  } cases[] = {{"", "", "请填写昵称"},
               {"abc", "", "请填写密码"},
               {"abc", "12345", "昵称太短"},
               {"小桃", "12345", "密码太短"},
               {"abcd", "1234五", "密码不能有汉字"}};
  driver->tap(kToRegistration);
  // Empties the record of frames, so the check at the end covers only what the refused attempts
  // sent.
  driver->server().takeReceivedFrames();
  for (const auto& [nickname, password, fault] : cases) {
    fill(kNick, nickname);
    fill(kNewPassword, password);
    driver->tap(kRegister);
    EXPECT_TRUE(driver->shows(fault)) << fault;
  }
  // Gives a frame sent by mistake the time to reach the server.
  driver->wait(0.5);
  EXPECT_THAT(driver->server().takeReceivedFrames(), testing::IsEmpty());
}

TEST_F(LoginDialog, RegistrationSendsTheChosenHeadAndWholeCharacters) {
  driver->tap(kToRegistration);
  driver->tap(kHead);
  driver->find<LayerPersnalSet>()->selectRole(4);
  // With a letter in front, the characters end after 1, 4, 7 and so on bytes in UTF-8. A cut at a
  // multiple of three would therefore split one.
  std::string nickname = "a";
  for (int count = 0; count < 30; ++count) nickname += "桃";
  fill(kNick, nickname);
  fill(kNewPassword, "123456");
  submit(kRegister);

  const auto truth = driver->server().player();
  EXPECT_EQ(truth->faceId, 1050);
  EXPECT_THAT(truth->nickname, testing::EndsWith("桃"));
  // Together with the check before it: the name was cut to a beginning of the typed one, and the
  // cut fell between two characters.
  EXPECT_THAT(nickname, testing::StartsWith(truth->nickname));
}

TEST_F(LoginDialog, OnlyBackReachesPastTheDialogsAndLeavesNothingBehind) {
  // None of these keys may reach the hall, where Enter on Start would lead to the rooms.
  press({Key::Enter, Key::Up, Key::Enter});
  driver->wait(0.5);
  ASSERT_EQ(driver->screen(), "hall");
  driver->tap(kListButton);
  driver->key(Key::Back);
  EXPECT_FALSE(driver->find<LayerLogin>()->isVisible());

  hall().menuChangeUserButtonCallback();
  driver->tap(kToRegistration);
  driver->tap(kHead);
  // One Back closes the picker and the registration form beneath it together.
  driver->key(Key::Back);
  EXPECT_FALSE(driver->find<LayerRegister>()->isVisible());
  // Lands on the hall behind the closed dialogs, so an invisible layer that still took taps would
  // fail the test.
  driver->tap(Point{640, 605});
  EXPECT_TRUE(reaches("rooms"));
}

class AccountFormsAtWidth : public HallFlow, public testing::WithParamInterface<Window::Pixels> {
 protected:
  /// The boxes of the visible pictures among `frames` within `dialog`, by frame.
  static std::vector<std::pair<std::string, Rect>> pictures(const Node& dialog,
                                                            const std::set<std::string_view>& frames) {
    std::vector<std::pair<std::string, Rect>> found;
    const std::function<void(const Node&)> visit = [&](const Node& node) {
      // A hidden node ends the search for its whole subtree, because its children may still call
      // themselves visible.
      if (!node.isVisible()) return;
      const auto* sprite = dynamic_cast<const Sprite*>(&node);
      if (sprite && frames.contains(sprite->frameName()))
        found.emplace_back(sprite->frameName(), node.worldBox());
      for (const Ref<Node>& child : node.children()) visit(*child);
    };
    visit(dialog);
    return found;
  }

  /// No two of the pictures overlap, and every field's text lies inside the box under it.
  static void expectClearOfEachOther(const Node& dialog, const std::set<std::string_view>& frames) {
    // Each pair is compared once, and a picture never with itself. A frame that is not found goes
    // unnoticed here.
    const auto found = pictures(dialog, frames);
    for (size_t first = 0; first < found.size(); ++first)
      for (size_t second = first + 1; second < found.size(); ++second)
        EXPECT_FALSE(found[first].second.overlaps(found[second].second))
            << found[first].first << " and " << found[second].first << " at " << GetParam().width;
    const auto boxes = pictures(dialog, {"mm_bgelg.png"});
    const std::function<void(const Node&)> visit = [&](const Node& node) {
      if (dynamic_cast<const TextField*>(&node)) {
        const Rect text = node.worldBox();
        // Boxes are upright rectangles, so holding the lower left and upper right corners means
        // holding the whole text.
        EXPECT_TRUE(std::ranges::any_of(
            boxes,
            [&](const auto& box) {
              return box.second.contains({text.x, text.y}) && box.second.contains({text.right(), text.top()});
            }))
            << static_cast<const TextField&>(node).getString() << " at " << GetParam().width;
      }
      for (const Ref<Node>& child : node.children()) visit(*child);
    };
    visit(dialog);
  }
};

TEST_P(AccountFormsAtWidth, KeepEveryPartClearOfTheOthers) {
  options.size = GetParam();
  GlobalData::getGlobalData()->sendGoldDialogShown = true;
  toHall();
  hall().menuChangeUserButtonCallback();
  const LayerLogin& login = *driver->find<LayerLogin>();
  expectClearOfEachOther(login, {"mm_txtid.png", "mm_txtpsw.png", "mm_bgelg.png", "mm_btnlg0.png",
                                 "mm_btnreg0.png", "mm_bglgrr.png", "mm_bglgsina.png"});
  // The list button lies on the id's box, between its ends, and clear of the password's.
  const Rect list = pictures(login, {"mm_btndown0.png"}).at(0).second;
  // Exactly one box may touch the list button. A second would mean that it reaches into the
  // password's box.
  std::vector<Rect> under;
  for (const auto& [frame, box] : pictures(login, {"mm_bgelg.png"}))
    if (box.overlaps(list)) under.push_back(box);
  ASSERT_EQ(under.size(), 1u) << GetParam().width;
  EXPECT_TRUE(under[0].x <= list.x && list.right() <= under[0].right()) << GetParam().width;

  driver->tap(kToRegistration);
  expectClearOfEachOther(*driver->find<LayerRegister>(), {"mm_txtnick.png", "mm_txtpsw.png", "mm_bgelg.png",
                                                          "mm_btnreg0.png", "mm_bglogo.png"});
}

// Covers 16:10, 16:9 and a canvas wider than both.
INSTANTIATE_TEST_SUITE_P(Canvases, AccountFormsAtWidth,
                         testing::Values(Window::Pixels{1152, 720}, Window::Pixels{1280, 720},
                                         Window::Pixels{1600, 720}));

}  // namespace
}  // namespace landlord
