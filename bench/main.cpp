// landlord-bench [--json] [--full-hd] [Google Benchmark's options]
#include <fmt/format.h>

#include <iostream>

#include "bench/Figures.h"
#include "engine/Log.h"

namespace landlord {
namespace {

constexpr Window::Pixels kFullHd{1920, 1080};

/// Prints nothing but the figures, as one JSON object. One that could not be measured is null.
class FigureReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& /*context*/) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) std::cerr << run.benchmark_name() << ": " << run.error_message << '\n';
      // Counters of one name merge here: shares of 0.004, 0.007 and 0.005 from the three hint
      // benchmarks would leave 0.007.
      for (const auto& [key, counter] : run.counters) _worst[key] = std::max(_worst[key], counter.value);
    }
  }

  void Finalize() override {
    std::vector<std::string> members;
    // Goes by the list of figures, so counters without a limit, such as floor_seconds, are left
    // out.
    for (const auto& [key, limit] : kFigures)
      members.push_back(
          fmt::format("\"{}\": {}", key, _worst.contains(key) ? fmt::format("{:.4g}", _worst[key]) : "null"));
    fmt::print("{{{}}}\n", fmt::join(members, ", "));
  }

  bool hasEveryFigure() const {
    return std::ranges::all_of(kFigures, [this](Figure figure) { return _worst.contains(figure.key); });
  }

 private:
  std::map<std::string, double> _worst;
};

int run(int argc, char** argv) {
  // Takes the library's own options out of argv, so that the loop below meets only the rest.
  benchmark::Initialize(&argc, argv);
  Log::setLevel(Log::Level::Warning);
  bool json = false;
  for (const std::string_view option : std::span(argv + 1, argc - 1)) {
    if (option == "--json") {
      json = true;
    } else if (option == "--full-hd") {
      // Must be set before the benchmarks run, since they read the size when they start their
      // programs.
      surfaceSize = kFullHd;
    } else {
      std::cerr << "landlord-bench: " << option << " is not --json, --full-hd or an option of --help\n";
      return EXIT_FAILURE;
    }
  }
  FigureReporter figures;
  // Null leaves the choice of reporter to the library.
  benchmark::RunSpecifiedBenchmarks(json ? &figures : nullptr);
  // Only a missing figure fails a JSON run; one over its limit does not.
  return !json || figures.hasEveryFigure() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace landlord

int main(int argc, char** argv) {
  return landlord::run(argc, argv);
}
