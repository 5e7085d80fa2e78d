#include "bake/sounds/Sounds.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "bake/sounds/Synth.h"

namespace landlord::bake {
namespace {

/// Raise it when the tool makes other sounds from the same sources.
constexpr int kRecipe = 1;

constexpr double kVoiceLevel = -19;    ///< Decibels of full scale, averaged over the loud stretches.
constexpr double kHighestPeak = -2.5;  ///< Leaves the encoders room to overshoot.

constexpr std::string_view kRawFormat = "-t f32 -r 44100 -c 2";
/// Cuts the silence at both ends, takes the buzz off the synthetic voice, evens it out and puts it in a small
/// room.
constexpr std::string_view kVoiceEffects =
    "gain -9 silence 1 0.002 0.1% reverse silence 1 0.002 0.1% reverse highpass 90 equalizer 250 1q 2 "
    "treble -4 5000 compand 0.003,0.08 -60,-60,-30,-22,0,-10 0 -90 0.003 pad 0.01 0.12 reverb 18 70 25 0 0 "
    "-7";

void run(const SourceLine& command) {
  std::vector<std::string> arguments = words(command);
  std::vector<char*> pointers;
  pointers.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  if (posix_spawnp(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0 ||
      waitpid(child, &status, 0) < 0 || status != 0)
    fail(command.where, fmt::format("this failed: {}", command.text));
}

double amplitudeOf(double decibels) {
  return std::pow(10, decibels / 20);
}

/// The root mean square of the stretches that are not much softer than the loudest.
double loudnessOf(const Samples& samples) {
  constexpr std::size_t kStretch = 2 * kSampleRate / 20;  // 50 ms of both channels.
  constexpr double kGateDecibels = -15;
  std::vector<double> powers(samples.size() / kStretch + 1);
  for (std::size_t at = 0; at < samples.size(); ++at)
    powers[at / kStretch] += samples[at] * samples[at] / kStretch;
  const double gate = std::ranges::max(powers) * std::pow(amplitudeOf(kGateDecibels), 2);
  std::erase_if(powers, [gate](double power) { return power < gate; });
  double sum = 0;
  for (const double power : powers) sum += power;
  return std::sqrt(sum / static_cast<double>(powers.size()));
}

/// One sound on its way to its file. Its scratch files lie beside that file until it is done.
class Take {
 public:
  Take(const fs::path& file, std::string where) : _file(file), _where(std::move(where)) {}
  ~Take() {
    for (const char* ending : {".wav", ".dry", ".wet"}) fs::remove(_file + ending);
  }

  void speak(const std::string& speaker, const std::string& pinyin) {
    run({_where, fmt::format(R"(espeak-ng {} -w "{}.wav" "{}")", speaker, _file, pinyin)});
    applyEffects(fmt::format(R"("{}.wav")", _file), kVoiceEffects);
    level(kVoiceLevel);
  }

  void play(const Score& score) {
    constexpr double kHeadroom = -12;  // SoX clips at full scale.
    constexpr double kReverbPerTailSecond = 40;
    _samples = perform(score);
    level(kVoiceLevel + kHeadroom);
    if (score.reverb > 0)
      applyEffects(writeDry(), fmt::format("pad 0 {} reverb {} 60 100 100 15 -4",
                                           score.reverb / kReverbPerTailSecond, score.reverb));
    if (score.loop > 0) wrap(2 * static_cast<std::size_t>(score.loop * kSampleRate));
    level(kVoiceLevel + score.level);
  }

  void encode(int channels) {
    const char* quality = _file.ends_with(".mp3") ? "128" : "4";
    run({_where, fmt::format(R"(sox -R -V1 {} -c {} -C {} "{}")", writeDry(), channels, quality, _file)});
  }

 private:
  /// Answers SoX's arguments for reading the samples back.
  std::string writeDry() const {
    writeFile(_file + ".dry",
              {reinterpret_cast<const char*>(_samples.data()), _samples.size() * sizeof(float)});
    return fmt::format(R"({} "{}.dry")", kRawFormat, _file);
  }

  void applyEffects(const std::string& input, std::string_view effects) {
    run({_where, fmt::format(R"(sox -R -V1 {} {} "{}.wet" {})", input, kRawFormat, _file, effects)});
    const std::string bytes = readFile(_file + ".wet");
    _samples.resize(bytes.size() / sizeof(float));
    std::memcpy(_samples.data(), bytes.data(), _samples.size() * sizeof(float));
  }

  /// What still rings at the loop's end is heard at its start.
  void wrap(std::size_t length) {
    for (std::size_t at = length; at < _samples.size(); ++at) _samples[at % length] += _samples[at];
    _samples.resize(length);
  }

  void level(double decibels) {
    float peak = 0;
    for (const float sample : _samples) peak = std::max(peak, std::abs(sample));
    if (peak == 0) fail(_where, "the sound is silent");
    const double gain =
        std::min(amplitudeOf(decibels) / loudnessOf(_samples), amplitudeOf(kHighestPeak) / peak);
    for (float& sample : _samples) sample *= static_cast<float>(gain);
  }

  std::string _file, _where;
  Samples _samples;
};

/// A line's first word, and the rest of it up to a comment.
std::pair<std::string, std::string> nameAndRest(const SourceLine& line) {
  const std::string text = split(line.text, '#').front();
  const std::size_t gap = text.find(' '), rest = text.find_first_not_of(' ', gap);
  if (rest == std::string::npos) fail(line.where, "only a name");
  return {text.substr(0, gap), text.substr(rest, text.find_last_not_of(' ') + 1 - rest)};
}

void planVoice(const SourceLine& speakerLine, const SourceLine& line, Oven& oven) {
  const auto speaker = nameAndRest(speakerLine), saying = nameAndRest(line);
  const std::string output = fmt::format("sound/{}/{}.ogg", speaker.first, saying.first);
  const auto make = [=, file = oven.assets() / output] {
    Take take(file, line.where);
    take.speak(speaker.second, saying.second);
    take.encode(1);
  };
  oven.add(Oven::Round::First,
           {{output}, hashOf(fmt::format("{} {} {}", kRecipe, speaker.second, saying.second)), make});
}

void planScore(const fs::path& source, const fs::path& instruments, Oven& oven) {
  const std::string output = "sound" / source.stem();
  const auto make = [=, file = oven.assets() / output] {
    Take take(file, source);
    take.play(readScore(source, instruments));
    take.encode(2);
  };
  oven.add(
      Oven::Round::First,
      {{output}, hashOf(fmt::format("{} {} {}", kRecipe, readFile(instruments), readFile(source))), make});
}

}  // namespace

void planSounds(const fs::path& sound, Oven& oven) {
  for (const fs::path& score : filesBelow(sound / "scores", ".txt"))
    planScore(score, sound / "instruments.txt", oven);
  if (!fs::exists(sound / "speakers.txt")) return;
  const auto lines = readLines(sound / "voices.txt");
  std::map<std::string, std::string> said;  // Name -> where.
  for (const SourceLine& line : lines)
    if (const auto [name, where] = said.emplace(nameAndRest(line).first, line.where); !where)
      fail(line.where, fmt::format("the name {} is already used at {}", name->first, name->second));
  for (const SourceLine& speaker : readLines(sound / "speakers.txt"))
    for (const SourceLine& line : lines) planVoice(speaker, line, oven);
}

}  // namespace landlord::bake
