// The settings, the invitation, the help page and the notice.
#include "account/dialogs/GameHelp.h"
#include "account/dialogs/LayerNotice.h"
#include "account/dialogs/LayerSet.h"
#include "account/dialogs/NotifyFriendMsgBox.h"
#include "core/Canvas.h"
#include "core/GlobalData.h"
#include "engine/Settings.h"
#include "tests/flows/HallFlow.h"
#include "tests/support/LogWatch.h"
#include "ui/controls/ProgressBar.h"
#include "ui/controls/SelectSprite.h"

namespace landlord {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Opens a single dialog by its name in a freshly launched game, which spares the walk through the
// hall. The tests that need the hall or the room list around their dialog call toHall or
// toRoomList instead.
class AccountDialogs : public HallFlow {
 protected:
  // Each call launches again and replaces the driver, so a second dialog in the running game is
  // opened on the driver itself.
  Driver& open(const std::string& sample) {
    launch().open(sample);
    return *driver;
  }

  void dragKnob(const ProgressBar& slider, float distance) {
    // The knob's centre counts y upwards and the driver's points count it downwards, so y is
    // flipped before the drag.
    const Point knob = slider.getBindingRect().centre();
    const Point from{knob.x, kDesignSize.height - knob.y};
    driver->drag(from, from + Point{distance, 0});
  }

  // Music comes first, effects second. A key that was never written gives -1, which cannot be
  // mistaken for a stored 0.
  static std::pair<int, int> storedVolumes() {
    return {Settings::getInt("music_value", -1), Settings::getInt("effect_value", -1)};
  }

  // Typing adds to what the field already holds, because nothing here clears it between two calls.
  void invite(const std::string& number) {
    const auto& box = *driver->find<NotifyFriendMsgBox>();
    driver->tap(*box.button(NotifyFriendMsgBox::kTagInput));
    driver->type(number);
    driver->tap(*box.button(NotifyFriendMsgBox::kTagConfirm));
  }
};

TEST_F(AccountDialogs, EachBoxShowsAndStoresItsOwnOption) {
  const struct {
    LayerSet::Tag tag;
    const char* key;
    bool atFirst;
  } options[] = {{LayerSet::kTagNoChat, "ud_set_nochat", false},
                 {LayerSet::kTagShock, "ud_set_shock", true},
                 {LayerSet::kTagOpenHelp, "ud_is_show_welcome", true},
                 {LayerSet::kTagNoSound, "ud_set_nosound", false},
                 {LayerSet::kTagReadCard, "ud_set_readcard", true},
                 {LayerSet::kTagTipOutCard, "ud_set_tipoutcard", false}};
  Driver& game = open("LayerSet");
  const LayerSet& dialog = *game.find<LayerSet>();
  for (const auto& [tag, key, atFirst] : options) {
    SCOPED_TRACE(key);
    EXPECT_EQ(dialog.checkBox(tag)->isSelect(), atFirst);
    game.tap(*dialog.button(tag));
    // The default handed in is the old state, so a tap that stored nothing fails here as well.
    EXPECT_NE(Settings::getBool(key, atFirst), atFirst);
    // A second dialog can know of the change only through the settings, so this proves that the
    // box is read back from them.
    EXPECT_NE(LayerSet::create()->checkBox(tag)->isSelect(), atFirst);
  }
  game.key(Key::Back);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(AccountDialogs, MuteAndTheSlidersFollowEachOther) {
  Driver& game = open("LayerSet");
  const LayerSet& dialog = *game.find<LayerSet>();
  const SelectSprite& mute = *dialog.checkBox(LayerSet::kTagNoSound);
  game.tap(mute);
  EXPECT_THAT(storedVolumes(), Pair(0, 0));
  game.tap(mute);
  EXPECT_THAT(storedVolumes(), Pair(50, 50));

  // Music falls from 50 to 0 while the effects still stand at 50, so this is not yet a mute.
  dragKnob(*dialog.musicSlider(), -300);
  EXPECT_THAT(storedVolumes(), Pair(0, 50));
  EXPECT_FALSE(mute.isSelect());
  dragKnob(*dialog.effectsSlider(), -300);
  EXPECT_TRUE(mute.isSelect() && Settings::getBool("ud_set_nosound"));
  // One slider above 0 is enough to lift the mute, and the effects stay at 0 instead of going back
  // to 50.
  dragKnob(*dialog.musicSlider(), 500);
  EXPECT_THAT(storedVolumes(), Pair(100, 0));
  EXPECT_FALSE(mute.isSelect() || Settings::getBool("ud_set_nosound"));
}

TEST_F(AccountDialogs, TheHallsSettingsAnswerOnlyBack) {
  Driver& game = toHall();
  game.key(Key::Back);  // The daily gift.
  hall().menuSetButtonCallback();
  // Had Enter reached the hall, its focus on Start would have led to the room list.
  press({Key::Up, Key::Enter, Key::Back});
  EXPECT_EQ(game.screen(), "hall");
  EXPECT_FALSE(hall().getLayerSet()->isVisible());
  EXPECT_EQ(hall().focus(), enCursor::Start);
}

TEST_F(AccountDialogs, OnlyAGoodNumberIsInvited) {
  struct MessagingHost : Host {
    bool notifyFriend(Text phone, Text dbid) override {
      invitations.emplace_back(phone, dbid);
      return true;
    }
    std::vector<std::pair<std::string, std::string>> invitations;
  } host;
  Driver& game = open("NotifyFriendMsgBox");
  Host::install(&host);
  const LogWatch log;
  // Ten digits, one short of a number that is accepted.
  invite("1380000000");
  EXPECT_TRUE(game.shows("电话号码不符合规则"));
  EXPECT_THAT(host.invitations, IsEmpty());

  // The refused digits are still in the field, so this one completes them to 13800000007.
  invite("7");
  EXPECT_THAT(host.invitations, ElementsAre(Pair("13800000007", me().getDBIDbyString())));
  EXPECT_TRUE(game.shows("短信发送成功"));
  EXPECT_FALSE(game.find<NotifyFriendMsgBox>()->isVisible() || Input::attachedField());
  // The local host dies with this test's body while the driver lives on in the fixture, so the
  // game's own host is put back first.
  Host::install(&game.host());
  EXPECT_THAT(log.text, testing::Not(testing::HasSubstr("138000000"))) << "a phone number is personal";
}

TEST_F(AccountDialogs, AnInvitationCanFailOrBeCancelled) {
  Driver& game = open("NotifyFriendMsgBox");
  game.key(Key::Back);
  // Back takes the box out of the scene, whereas a confirmed invitation, sent or not, leaves it
  // there hidden.
  EXPECT_EQ(game.find<NotifyFriendMsgBox>(), nullptr);

  game.open("NotifyFriendMsgBox");
  invite("13800000007");  // A desktop sends no text messages.
  EXPECT_FALSE(game.shows("短信发送成功"));
  EXPECT_FALSE(game.find<NotifyFriendMsgBox>()->isVisible());
}

TEST_F(AccountDialogs, HelpAndNoticeCloseByTheirButtonAlone) {
  Driver& game = toRoomList();
  // Set before the pages are created, so the text is there whether the page reads it on creation
  // or on showing.
  GlobalData::getGlobalData()->notice = "今晚八点开赛";
  const std::pair<Ref<ReadingPage>, const char*> pages[] = {{GameHelp::create(), "如何获得金豆"},
                                                            {LayerNotice::create(), "今晚八点开赛"}};
  for (const auto& [page, text] : pages) {
    rooms().addChild(page, 9);
    // The second round proves that a page closed by its button can be shown again.
    for (int showing = 0; showing < 2; ++showing) {
      page->show();
      game.tap({640, 5});
      EXPECT_TRUE(game.shows(text));
      game.tap(*page->menu()->children().front());
      EXPECT_FALSE(game.shows(text));
    }
  }
}

}  // namespace
}  // namespace landlord
