// The heaviest thing that the rules engine does in a frame.
#include "bench/Figures.h"
#include "bench/Measure.h"
#include "tests/support/Cards.h"

namespace landlord {
namespace {

/// One search for each value that the wild card can stand for, on a landlord's twenty cards.
void wildCardHint(benchmark::State& state, const char* played) {
  const SSlandlordCard wild(kSix, CARDTYPE_GUID);
  const CardList others = cardsOf("X 22 A KK QQ JJJ TTT 9 8 7 55");
  const CARD_SUIT toBeat = playOf(played);
  const Seconds cpuBefore = threadCpuTime();
  for ([[maybe_unused]] auto iteration : state) {
    for (int value = kThree; value <= kTwo; ++value) {
      CardList hand = others;
      hand.AddTail({value, CARDTYPE_GUID});
      DudovOvaroverErove::SortCards(hand);
      CARD_SUIT answer;
      benchmark::DoNotOptimize(DudovOvaroverErove::GetSuitableCardsToKill(hand, answer, toBeat, wild));
    }
  }
  report(state, kWildHintShareOfFrame, (threadCpuTime() - cpuBefore) / state.iterations() / kFrameTime);
}

BENCHMARK_CAPTURE(wildCardHint, single, "4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(wildCardHint, pairChain, "3344556677")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(wildCardHint, plane, "33344457")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace landlord
