// Makes those outputs whose sources have changed. It judges by hashes of content, kept in a ledger among the
// outputs.
#pragma once

#include "bake/Support.h"

namespace landlord::bake {

struct Job {
  std::vector<std::string> outputs;  ///< Relative to the assets folder.
  std::string hash;                  ///< Of everything that the outputs depend on.
  std::function<void()> make;
};

class Oven {
 public:
  /// Jobs of the second round may read the outputs of the first.
  enum class Round { First, Second };

  explicit Oven(fs::path assets) : _assets(std::move(assets)) {}

  const fs::path& assets() const { return _assets; }
  void add(Round round, Job job);
  void addFile(const std::string& output, const std::string& bytes);

  /// Runs the outdated jobs and removes the outputs that no job makes any more. Waits for any other bake into
  /// the same folder.
  void bake();

 private:
  fs::path _assets;
  std::vector<Job> _rounds[2];
};

}  // namespace landlord::bake
