// The figures that the game is held to. docs/performance.md says what each one means.
#pragma once

#include <benchmark/benchmark.h>

#include <array>

#include "desktop/window/Window.h"

namespace landlord {

struct Figure {
  const char* key;
  double limit;
};

inline constexpr Figure kFrameVsBareGl{"frame_vs_bare_gl", 1.5};
inline constexpr Figure kLoopShareOfFrame{"loop_share_of_frame", 0.03};
inline constexpr Figure kTableDrawCalls{"table_draw_calls", 30};
inline constexpr Figure kStartVsBareGl{"start_vs_bare_gl", 2};
inline constexpr Figure kMemoryOverBareGlMb{"memory_over_bare_gl_mb", 120};
inline constexpr Figure kIdleLinkCpu{"idle_link_cpu", 0.01};
inline constexpr Figure kRoundTripVsBareTcp{"round_trip_vs_bare_tcp", 4};
inline constexpr Figure kWildHintShareOfFrame{"wild_hint_share_of_frame", 0.01};
inline constexpr Figure kStillGiftDialogCores{"still_gift_dialog_cores", 0.3};
inline constexpr Figure kWaitingTableCores{"waiting_table_cores", 0.15};

inline constexpr std::array kFigures{
    kFrameVsBareGl, kLoopShareOfFrame,   kTableDrawCalls,       kStartVsBareGl,        kMemoryOverBareGlMb,
    kIdleLinkCpu,   kRoundTripVsBareTcp, kWildHintShareOfFrame, kStillGiftDialogCores, kWaitingTableCores};

/// The surface that the game and the floor draw on.
inline Window::Pixels surfaceSize{1280, 720};

/// Where several benchmarks report one figure, the worst counts.
inline void report(benchmark::State& state, Figure figure, double value) {
  state.counters[figure.key] = value;
  if (value > figure.limit) state.SetLabel("OVER THE LIMIT");
}

}  // namespace landlord
