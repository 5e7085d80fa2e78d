// The fixture of the flows that play at a table.
#pragma once

#include "core/NetUser.h"
#include "tests/flows/Flow.h"
#include "tests/support/Hex.h"
#include "tools/drive/TablePlayer.h"
#include "wire/Frame.h"

namespace landlord {

class TableFlow : public Flow {
 protected:
  /// The player sits on chair 0 and calls first; the robots neither call, rob nor double.
  static server::FixedDeal quietDeal(const std::string& ownCards = {}) {
    return {.hands = {ownCards},
            .firstCaller = 0,
            .robotBids = {false, false, false},
            .robotDoubles = {wire::kNoDouble, wire::kNoDouble, wire::kNoDouble}};
  }

  /// From the launch to the start of that deal.
  void startHand(const server::FixedDeal& deal, Variant variant = Variant::Standard) {
    ASSERT_TRUE(game.server().fixNextDeal(deal));
    ASSERT_TRUE(player.sitDown(variant));
    player.ready();
    ASSERT_TRUE(player.awaitPhase(enGame_Bid));
  }

  /// On to the landlord's opening turn.
  void startAsLandlord(const server::FixedDeal& deal = quietDeal(), Variant variant = Variant::Standard) {
    ASSERT_NO_FATAL_FAILURE(startHand(deal, variant));
    ASSERT_TRUE(player.bid(true) && player.awaitTurn());
    ASSERT_TRUE(player.view().meIsLord());
  }

  /// On to a farmer's turn facing the landlord's lead, with a rocket and bombs, so that a hint always exists.
  void startAsFarmerFacingALead() {
    server::FixedDeal deal = quietDeal("xX2222AAAAKKKK");
    deal.firstCaller = 2;
    deal.robotBids[2] = true;
    ASSERT_NO_FATAL_FAILURE(startHand(deal));
    ASSERT_TRUE(player.bid(false) && player.awaitTurn());
    ASSERT_NE(player.view().m_sEnvironment.cbRoundHasOut, 0);
  }

  void press(std::initializer_list<Key> keys) {
    for (const Key key : keys) game.key(key);
  }

  /// The numbers of the game commands sent since the call before, which also starts the recording.
  std::vector<wire::GameCmd> sentCommands() {
    game.frame();
    std::vector<wire::GameCmd> commands;
    for (const wire::Bytes& frame : game.server().takeReceivedFrames())
      if (const auto message = wire::parseFrame(frame); message && message->info.main == wire::Main::Game)
        commands.push_back(static_cast<wire::GameCmd>(message->info.sub));
    return commands;
  }

  /// The same for the frames of one main command: their bytes from that command on, in hexadecimal.
  std::vector<std::string> sentFrames(wire::Main main) {
    constexpr size_t kHeadBytes = 4;
    game.frame();
    std::vector<std::string> frames;
    for (const wire::Bytes& frame : game.server().takeReceivedFrames())
      if (const auto message = wire::parseFrame(frame); message && message->info.main == main)
        frames.push_back(test::hex(wire::ByteSpan(frame).subspan(kHeadBytes)));
    return frames;
  }

  /// Has the room send a message, and waits for its effect.
  void receive(wire::Cmd command, wire::ByteSpan payload = {}) {
    ASSERT_TRUE(game.server().send(server::LinkKind::Room, wire::longFrame(command, payload)));
    game.wait(0.1);
  }

  server::PlayerTruth truth() { return game.server().player().value(); }
  static NetUser& me() { return *NetUser::getMyNetUser(); }

  void TearDown() override {
    EXPECT_EQ(game.server().commandsRefused(), 0);
    Flow::TearDown();
  }

  Driver& game = launch();
  TablePlayer player{game};
};

}  // namespace landlord
