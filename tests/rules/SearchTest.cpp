/*
 * Tests the search for plays in a hand: the hint that beats a given play, the automatic lead, and
 * the completion of a play from a few selected cards. Tables fix the preferences of each search,
 * and random hands check what must hold for any result. The random tests take the cards found out
 * of the hand again, so they also rely on removal and recognition.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "tests/support/Cards.h"

namespace landlord {
namespace {

using Rules = DudovOvaroverErove;

// An empty answer means that nothing was found, and the call must then return false.
TEST(Hint, PrefersWholeGroupsAndFallsBackOnBombs) {
  const struct {
    const char* toBeat;
    const char* hand;
    const char* answer;
  } cases[] = {
      {"7", "KKK883", "8"},
      {"7", "8*83", "8"},
      {"7", "K*3", ""},
      {"K", "A*3", "A*"},
      {"2", "Xx3", "x"},
      {"99", "JJTTT", "JJ"},
      {"99", "T*TT", "TT"},
      {"7777", "99995555", "9999"},
      {"KKKK*", "2222*3333", "3333"},
      {"9994", "JJJ55", "JJJ5"},
      {"9994", "QQQJJJ", "JJJQ"},
      {"9994", "JJJ5555*3333", "5*555"},
      {"99944", "KKKTTT", "TTTKK"},
      {"34567", "987654", "87654"},
      {"TJQKA", "2AKQJ", ""},
      {"334455", "6655443", "665544"},
      {"555666", "KKK888777444", "888777"},
      {"66655598", "JJJTTT553", "JJJTTT35"},
      {"66655598", "JJJTTT555444", "JJJTTT45"},
      {"6665559988", "XxJJJTTT443", "Xx"},
      {"xX", "2222", ""},
  };
  for (const auto& [toBeat, hand, answer] : cases) {
    CARD_SUIT result;
    // Aces are the wild value here. A wild ace may thus go out as the ace it is, over a king, but
    // a wild king is not offered over a seven.
    const bool found =
        Rules::GetSuitableCardsToKill(cardsOf(hand), result, playOf(toBeat), {kAce, CARDTYPE_GUID});
    EXPECT_EQ(ranksOf(result.lstCards), answer) << hand << " on " << toBeat;
    EXPECT_EQ(found, *answer != '\0');
  }
}

TEST(Hint, TheAutomaticLeadIsTheLastCardIfThereIsOne) {
  CARD_SUIT lead;
  Rules::GetSuitableCardsToOut({}, lead);
  EXPECT_EQ(lead.cbSuitType, SUIT_NONE);
  // The hand is given from high to low, so its last card is the lowest.
  Rules::GetSuitableCardsToOut(cardsOf("K94"), lead);
  EXPECT_EQ(ranksOf(lead.lstCards), "4");
}

/// Twenty sorted cards. A narrow deck gives the triples and fours that planes need. As in the wild-card
/// hint, the first wild card stands for some other value.
CardList randomHand(std::mt19937& random, int wildValue) {
  std::vector<SSlandlordCard> deck = {{kSmallJoker, CARDTYPE_DIAMOND}, {kBigJoker, CARDTYPE_DIAMOND}};
  // The narrow deck runs from 9 to 2 and has 30 cards with the jokers, the full one 54; twenty
  // come from either.
  for (int value = random() % 2 ? kThree : kNine; value <= kTwo; ++value)
    for (int color = CARDTYPE_DIAMOND; color <= CARDTYPE_SPADE; ++color)
      deck.emplace_back(value, value == wildValue ? CARDTYPE_GUID : color);
  std::ranges::shuffle(deck, random);
  CardList hand(deck.begin(), deck.begin() + 20);
  // The value has to change before the sorting, which places the card by it.
  if (const auto wild = std::ranges::find_if(hand, &SSlandlordCard::IsWild); wild != hand.end())
    wild->cbValue = random() % kTwo + 1;
  Rules::SortCards(hand);
  return hand;
}

const char* const kLowPlays[] = {
    "3",      "33",     "333",      "3334",       "33344",        "34567",           "3456789", "334455",
    "333444", "333345", "33344456", "3334445566", "333444555678", "333444555667788", "3333",    "3333*"};

TEST(Hint, EveryAnswerIsHeldIsWhatItClaimsAndBeatsThePlay) {
  std::mt19937 random(1);
  std::set<int> typesFound;
  for (int round = 0; round < 600; ++round) {
    // Odd rounds have a wild value and even rounds have none.
    const SSlandlordCard wild(round % 2 ? random() % kTwo + 1 : 0, CARDTYPE_GUID);
    const CardList hand = randomHand(random, wild.cbValue);
    for (const char* start : kLowPlays) {
      // Each answer becomes the next play to beat, while the hand stays whole, so the chain climbs
      // until the hint gives up. It ends only because each answer is checked to be higher than the
      // last.
      CARD_SUIT answer;
      for (CARD_SUIT toBeat = playOf(start); Rules::GetSuitableCardsToKill(hand, answer, toBeat, wild);
           toBeat = answer) {
        // Removal and typing change the lists they are given, so both work on copies.
        CardList rest = hand;
        CardList cards = answer.lstCards;
        CARD_SUIT typed;
        ASSERT_TRUE(Rules::RemoveCardSuit(rest, answer) && Rules::ConfirmCardsType(cards, typed, wild) &&
                    typed.cbSuitType == answer.cbSuitType && typed.cbCardCount == answer.cbCardCount &&
                    Rules::IsBiggerThan(typed, toBeat))
            << ranksOf(hand) << " answers " << ranksOf(toBeat.lstCards) << " with "
            << ranksOf(answer.lstCards);
        typesFound.insert(answer.cbSuitType);
      }
    }
  }
  // As many types must have turned up as there are values from 0 to SUIT_PLANE. This depends on
  // the seed, the number of rounds and the low plays, so changing one of them can leave a type
  // out.
  EXPECT_EQ(typesFound.size(), SUIT_PLANE + 1u);
}

struct CompletionCase {
  const char* toBeat;  ///< Empty for a free lead.
  const char* hand;
  const char* selection;
  const char* raised;
};

// Without a play to beat it asks for a lead and passes the last selected card separately, so the
// selection must not be empty. Gives no cards when nothing is found.
CardList complete(const CARD_SUIT& toBeat, CardList hand, CardList selection) {
  CARD_SUIT result;
  const bool found = toBeat.lstCards.IsEmpty()
                         ? Rules::GetSuitForFirstRing(hand, result, selection, selection.GetTail())
                         : Rules::GetSuitToKillByAppointedCards(hand, result, toBeat, selection);
  return found ? result.lstCards : CardList();
}

TEST(Completion, RaisesTheRestOfThePlayThatTheSelectionBegins) {
  // Over KK, one ace of four raises just a pair, while two fives raise the whole bomb, as no pair
  // of fives would do; a single five raises nothing. The answer may be only the group still being
  // built: with JJJ4 chosen over 99933, it is the pair 44.
  const CompletionCase cases[] = {
      {"9", "JJ", "J", ""},
      {"99", "JJ3", "J", "JJ"},
      {"99", "TTT3", "T", "TT"},
      {"KK", "AAAA", "A", "AA"},
      {"KK", "5555", "55", "5555"},
      {"KK", "5555", "5", ""},
      {"999", "JJJ3", "J", "JJJ"},
      {"9993", "JJJ4", "4J", "JJJ"},
      {"99933", "JJJ44", "JJJ4", "44"},
      {"34567", "JT98765", "67", "T9876"},
      {"34567", "JT98765", "T9", "T9876"},
      {"89TJQ", "2AKQJT", "JQ", "AKQJT"},
      {"56789", "T98765", "87", "T9876"},
      {"45678", "T9876543", "76", "98765"},
      {"334455", "9988776655", "78", "887766"},
      {"334455", "7*9988776655", "67", "776655"},
      {"333444", "999888777", "9", "999888"},
      {"7777", "88885555", "55", ""},
      {"", "7444", "44", "4447"},
      {"", "7444", "4", ""},
      {"", "K885553", "885", "55588"},
      {"", "K85553", "855", "5558"},
      {"", "T987643", "768", "T9876"},
      {"", "Xx2AKQ4", "KQA", ""},
      {"", "KJT987653", "87659", "JT98765"},
      {"", "K99887766553", "887", "9988776655"},
      {"", "222AAAKKK43", "KKK", "AAAKKK"},
      {"", "K8887776663", "888776", "888777666"},
      {"", "K7776655", "766", "776655"},
  };
  for (const auto& [toBeat, hand, selection, raised] : cases)
    EXPECT_EQ(ranksOf(complete(playOf(toBeat), cardsOf(hand), cardsOf(selection))), raised)
        << selection << " of " << hand << " on " << toBeat;
}

// Three eights are held and only two go up, so the chosen club could be passed over for another
// eight if just the ranks were compared.
TEST(Completion, KeepsTheVeryCardsThatThePlayerChose) {
  const CardList hand = cardsOf("K888776653");
  const CardList selection = {{kSeven, CARDTYPE_HEART}, {kEight, CARDTYPE_CLUB}};
  const CardList raised = complete(playOf("334455"), hand, selection);
  EXPECT_EQ(ranksOf(raised), "887766");
  EXPECT_TRUE(Rules::IsCardsAllInAnotherCards(selection, raised));
}

TEST(Completion, NeverRaisesACardThatIsNotHeld) {
  std::mt19937 random(2);
  for (int round = 0; round < 4000; ++round) {
    CardList hand = randomHand(random, kNoCard);
    CardList selection;
    int index = random() % 12;
    // Starts at index 11 at most and makes up to four steps of one or two, so it ends at 19, the
    // last of the twenty cards. Adding at the head gives the selection the reverse of the hand's
    // order.
    for (int count = random() % 5 + 1; count > 0; --count, index += random() % 2 + 1)
      selection.AddHead(*std::next(hand.begin(), index));
    const CARD_SUIT toBeat = round % 2 ? playOf(kLowPlays[random() % std::size(kLowPlays)]) : CARD_SUIT();
    const CARD_SUIT raised{.lstCards = complete(toBeat, hand, selection)};
    // A card raised twice or made up could not be removed. When nothing is raised, removing no
    // cards must succeed as well.
    ASSERT_TRUE(Rules::RemoveCardSuit(hand, raised)) << ranksOf(raised.lstCards) << " of " << ranksOf(hand);
  }
}

}  // namespace
}  // namespace landlord
