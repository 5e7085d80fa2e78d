/*
 * Runs the queued jobs whose outputs are stale and records the result in a ledger. Adding a job
 * only stores it; bake then takes the rounds in order, and the jobs within a round run at the same
 * time on several threads. The ledger is written before each round and at the end, so that an
 * interrupted bake is noticed by the next one.
 */
#include "bake/Oven.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <map>

namespace landlord::bake {
namespace {

/// Output -> the hash that it was made from.
using Ledger = std::map<std::string, std::string>;
/// In place of a hash, so that an interrupted bake leaves nothing that looks finished.
constexpr const char* kBeingMade = "-";

Ledger readLedger(const fs::path& file) {
  Ledger ledger;
  if (!fs::exists(file)) return ledger;
  // Lines without exactly two fields are dropped, among them the empty part after the last line
  // break. An output that is lost this way counts as outdated.
  for (const std::string& line : split(readFile(file), '\n'))
    if (const auto fields = split(line, '\t'); fields.size() == 2) ledger[fields[0]] = fields[1];
  return ledger;
}

void writeLedger(const fs::path& file, const Ledger& ledger) {
  std::string text;
  for (const auto& [output, hash] : ledger) text += fmt::format("{}\t{}\n", output, hash);
  writeFile(file, text);
}

void runShowingProgress(const std::vector<const Job*>& jobs) {
  constexpr std::size_t kReports = 10;
  std::atomic<std::size_t> finished = 0;
  inParallel(jobs.size(), [&](std::size_t index) {
    jobs[index]->make();
    const std::size_t done = ++finished;
    // Prints only when a tenth is crossed: with 25 jobs the first report comes at 3, where 30 / 25
    // is 1 and 20 / 25 is 0. Each thread gets its own count from the increment, so no step is
    // reported twice. Without jobs this is never reached, so there is no division by zero.
    if (done * kReports / jobs.size() == (done - 1) * kReports / jobs.size()) return;
    fmt::print("[{}/{}] Baking the assets\n", done, jobs.size());
    std::fflush(stdout);
  });
}

}  // namespace

void Oven::add(Round round, Job job) {
  _rounds[static_cast<int>(round)].push_back(std::move(job));
}

void Oven::addFile(const std::string& output, const std::string& bytes) {
  // The job runs later, in bake, so it keeps its own copies of the path and the bytes.
  add(Round::First, {{output}, hashOf(bytes), [file = _assets / output, bytes] { writeFile(file, bytes); }});
}

void Oven::bake() {
  fs::create_directories(_assets);
  // The lock is on the folder itself and ends with the process, so a bake that fails leaves none
  // behind.
  const int lock = open(_assets.c_str(), O_RDONLY | O_CLOEXEC);
  if (lock < 0 || flock(lock, LOCK_EX) != 0) fail(_assets.string(), "cannot be locked");

  const fs::path ledgerFile = _assets / ".ledger";
  Ledger ledger = readLedger(ledgerFile);
  Ledger wanted;
  for (const auto& round : _rounds) {
    std::vector<const Job*> outdated;
    for (const Job& job : round) {
      bool fresh = true;
      for (const std::string& output : job.outputs) {
        // `wanted` spans both rounds, so a clash between them is found too.
        if (!wanted.emplace(output, job.hash).second) fail(output, "is made by two sources");
        // An output that the ledger does not know gets an empty hash here, which matches no job.
        if (ledger[output] == job.hash && fs::exists(_assets / output)) continue;
        fresh = false;
        ledger[output] = kBeingMade;
        fs::create_directories((_assets / output).parent_path());
      }
      // A single stale output is enough to run the whole job.
      if (!fresh) outdated.push_back(&job);
    }
    // Must reach the disk before the jobs start: the marks then make the next bake redo what an
    // interruption left unfinished.
    writeLedger(ledgerFile, ledger);
    runShowingProgress(outdated);
    for (const auto& [output, hash] : wanted) ledger[output] = hash;
  }
  // Removes only what the ledger lists, so other files in the folder are left alone. The final
  // ledger follows the removal; if the bake stops in between, the next one still knows the names.
  for (const auto& [output, hash] : ledger)
    if (!wanted.contains(output)) fs::remove(_assets / output);
  writeLedger(ledgerFile, wanted);
  close(lock);
}

}  // namespace landlord::bake
