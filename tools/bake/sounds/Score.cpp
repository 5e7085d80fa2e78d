/*
 * Turns the text of a score into notes timed in seconds and pitched in hertz. The instruments are
 * read first; then each line of the score is split into a name, settings and other words, and the
 * name tells whether it sets up the score, defines a phrase or adds a track. Lines work from the
 * top down, so a tempo or a phrase counts only for the lines below it.
 */
#include <fmt/core.h>

#include <cmath>
#include <map>

#include "bake/sounds/Synth.h"

namespace landlord::bake {
namespace {

constexpr double kBeatsPerBar = 4;
constexpr double kBeatTolerance = 1e-6;
constexpr double kSecondsPerMinute = 60;
constexpr double kUsualAttack = 0.002, kUsualRelease = 0.1;

/// The KEY=VALUE words of a line, and the others after its first.
struct Fields {
  explicit Fields(const SourceLine& line) : where(line.where) {
    for (const std::string& word : words(line)) {
      // Only a word with exactly one '=' is a setting, and a repeated key keeps its last value.
      // The first other word becomes the name even if settings stand before it.
      if (const auto sides = split(word, '='); sides.size() == 2)
        settings[sides[0]] = sides[1];
      else if (name.empty())
        name = word;
      else
        rest.push_back(word);
    }
  }

  std::string take(const std::string& key) { return bake::take(settings, key); }
  double take(const std::string& key, double otherwise) {
    return settings.contains(key) ? toNumber(take(key), where) : otherwise;
  }
  // Relies on take() removing what it reads, so call it after the last take().
  void rejectOtherSettings() const {
    if (!settings.empty()) fail(where, fmt::format("unknown setting '{}'", settings.begin()->first));
  }

  std::string where, name;
  Attributes settings;
  std::vector<std::string> rest;
};

std::vector<Instrument::Partial> partialsOf(const std::string& list, std::string_view where) {
  std::vector<Instrument::Partial> partials;
  if (list.empty()) return partials;
  for (const std::string& partial : split(list, ',')) {
    const auto numbers = split(partial, ':');
    if (numbers.size() != 3) fail(where, "a partial is RATIO:LEVEL:DECAY");
    partials.push_back(
        {toNumber(numbers[0], where), toNumber(numbers[1], where), toNumber(numbers[2], where)});
  }
  return partials;
}

std::map<std::string, Instrument> readInstruments(const fs::path& file) {
  std::map<std::string, Instrument> instruments;
  for (const SourceLine& line : readLines(file)) {
    Fields fields(line);
    // A later line with the same name replaces the earlier instrument.
    instruments[fields.name] = {.tones = partialsOf(fields.take("tones"), line.where),
                                .noises = partialsOf(fields.take("noises"), line.where),
                                .attack = fields.take("attack", kUsualAttack),
                                .release = fields.take("release", kUsualRelease),
                                .vibrato = fields.take("vibrato", 0),
                                .width = fields.take("width", 1)};
    fields.rejectOtherSettings();
  }
  return instruments;
}

/// "A4" is 440, "F#5" 740.
double hertzOf(const std::string& pitch, std::string_view where) {
  // A letter's index is its distance from C in semitones, with blanks where the sharps lie: C is
  // 0, F is 5, A is 9.
  constexpr std::string_view kScale = "C D EF G A B";
  constexpr double kConcertHertz = 440, kConcertOctave = 4;
  // The length check also guards the look at pitch[1] below.
  const std::size_t step = pitch.size() < 2 ? std::string::npos : kScale.find(pitch[0]);
  if (step == std::string::npos) fail(where, fmt::format("'{}' is no pitch or phrase", pitch));
  const int sharp = pitch[1] == '#' ? 1 : 0;
  const double octave = toNumber(pitch.substr(1 + sharp), where);
  // Counted from A: "F#5" gives 5 + 1 - 9 = -3, and 440 * 2^(5 - 4 - 3/12) is 740. Without the
  // cast the sum would be unsigned and wrap for C, at 0 - 9.
  const double semitones = static_cast<double>(step) + sharp - kScale.find('A');
  return kConcertHertz * std::exp2(octave - kConcertOctave + semitones / kSemitonesPerOctave);
}

using Phrases = std::map<std::string, std::vector<std::string>>;

// Stored phrases are already expanded, so their tokens go in as they are and no recursion is
// needed.
std::vector<std::string> expand(const Fields& fields, const Phrases& phrases) {
  std::vector<std::string> tokens;
  for (const std::string& word : fields.rest) {
    const auto parts = split(word, '*');
    const auto phrase = phrases.find(parts[0]);
    // "C4:2*3" gives the token "C4:2" three times. Zero gives none, and a fraction counts as a
    // whole turn, so 2.5 gives three.
    for (double times = parts.size() > 1 ? toNumber(parts[1], fields.where) : 1; times > 0; --times) {
      if (phrase == phrases.end())
        tokens.push_back(parts[0]);
      else
        tokens.insert(tokens.end(), phrase->second.begin(), phrase->second.end());
    }
  }
  return tokens;
}

void addTrack(Fields& fields, const Instrument& instrument, const Phrases& phrases, double secondsPerBeat,
              Score& score) {
  const double gain = fields.take("gain", 1), pan = fields.take("pan", 0),
               shift = std::exp2(fields.take("octave", 0));
  // A length holds until another is given, so `beats` must outlive the loop's turns: "C4:0.5 D4
  // E4:2" starts its notes at beats 0, 0.5 and 1 and ends at 3.
  double beat = fields.take("at", 0), beats = 1;
  for (const std::string& token : expand(fields, phrases)) {
    if (token == "|") {
      // remainder() measures to the nearest bar on either side, so fractions that add up to
      // 3.9999999 still pass. Bars count from the start of the score, not from `at`.
      if (std::abs(std::remainder(beat, kBeatsPerBar)) > kBeatTolerance)
        fail(fields.where, fmt::format("a bar line at beat {}", beat));
      continue;
    }
    const auto parts = split(token, ':');
    if (parts.size() > 1) beats = toNumber(parts[1], fields.where);
    // A rest adds no note but still moves the beat on. The pitches of a chord share one start and
    // length.
    if (parts[0] != "-")
      for (const std::string& pitch : split(parts[0], '+')) {
        // Without '>' there is one piece, so front and back are the same pitch and nothing glides.
        const auto glide = split(pitch, '>');
        score.notes.push_back({instrument, beat * secondsPerBeat, beats * secondsPerBeat,
                               shift * hertzOf(glide.front(), fields.where),
                               shift * hertzOf(glide.back(), fields.where), gain, pan});
      }
    beat += beats;
  }
}

}  // namespace

Score readScore(const fs::path& file, const fs::path& instruments) {
  const auto band = readInstruments(instruments);
  Score score;
  Phrases phrases;
  // Holds until a score line sets a tempo; notes added before that keep their times.
  double secondsPerBeat = 1;
  for (const SourceLine& line : readLines(file)) {
    Fields fields(line);
    if (fields.name == "score") {
      secondsPerBeat = kSecondsPerMinute / fields.take("tempo", kSecondsPerMinute);
      // With tempo=120 and bars=8 a beat lasts 0.5 seconds and the loop 8 * 4 * 0.5 = 16.
      score.loop = fields.take("bars", 0) * kBeatsPerBar * secondsPerBeat;
      score.reverb = fields.take("reverb", 0);
      score.level = fields.take("level", 0);
    } else if (fields.name.ends_with(':')) {
      fields.name.pop_back();
      // The right side is evaluated first, so a phrase that names itself builds on its earlier
      // definition.
      phrases[fields.name] = expand(fields, phrases);
    } else if (band.contains(fields.name)) {
      addTrack(fields, band.at(fields.name), phrases, secondsPerBeat, score);
    } else {
      fail(line.where, fmt::format("there is no instrument '{}'", fields.name));
    }
    fields.rejectOtherSettings();
  }
  return score;
}

}  // namespace landlord::bake
