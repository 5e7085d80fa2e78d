/*
 * Renders the notes of a score into one stereo mix. Each note is first built as a mono wave from
 * its tones and noises, then shaped by attack and release, panned and added to the mix. One random
 * generator runs through the notes in order, so inserting a note also changes the noise and touch
 * of those after it. The mix is not held to full scale here.
 */
#include "bake/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

namespace landlord::bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestHertz = 16000;
constexpr std::size_t kBlock = 64;  ///< Samples for which the pitch stands still.

/// The note's pitch at a sample, in radians per sample.
double pitchAt(const Note& note, std::size_t sample) {
  constexpr double kVibratoHertz = 5.2, kVibratoOnset = 0.6;
  const double time = static_cast<double>(sample) / kSampleRate;
  // The vibrato deepens evenly from nothing over the first 0.6 seconds.
  const double vibrato =
      note.instrument.vibrato * std::min(time / kVibratoOnset, 1.0) * std::sin(kTurn * kVibratoHertz * time);
  // A glide covers equal intervals in equal times, passing 311 Hz halfway from 220 to 440, and
  // stays at `to` through the release.
  return note.from * std::pow(note.to / note.from, std::min(time / note.length, 1.0)) *
         std::exp2(vibrato / kSemitonesPerOctave) * kTurn / kSampleRate;
}

/// A decaying sine, as a point that turns around the origin.
void addTone(const Note& note, const Instrument::Partial& partial, std::vector<double>& wave) {
  // The higher end of a glide decides for the whole note. A partial above half the sample rate,
  // 22050 Hz, would fold back as a false lower pitch.
  if (std::max(note.from, note.to) * partial.ratio > kHighestHertz) return;
  const double fade = std::exp(-partial.decay / kSampleRate);
  double x = partial.level, y = 0, cosine = 1, sine = 0;
  for (std::size_t at = 0; at < wave.size(); ++at) {
    if (at % kBlock == 0) {
      // Sine and cosine are costly, so they are renewed once per block. x and y carry over, so the
      // pitch changes without a click.
      const double step = pitchAt(note, at) * partial.ratio;
      cosine = fade * std::cos(step);
      sine = fade * std::sin(step);
    }
    wave[at] += y;
    // exchange() hands back the old x, which y needs; the new x would push the point off its path.
    y = std::exchange(x, x * cosine - y * sine) * sine + y * cosine;
  }
}

/// Decaying noise through a state-variable band-pass filter.
void addNoise(const Note& note, const Instrument::Partial& partial, std::minstd_rand& random,
              std::vector<double>& wave) {
  constexpr double kStableStep = 0.9;
  const double fade = std::exp(-partial.decay / kSampleRate), width = note.instrument.width;
  double level = partial.level, low = 0, band = 0, step = 0;
  for (std::size_t at = 0; at < wave.size(); ++at, level *= fade) {
    // Large steps make the filter unstable, so bands above about 6.3 kHz are held there.
    if (at % kBlock == 0) step = std::min(pitchAt(note, at) * partial.ratio, kStableStep);
    const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
    low += step * band;
    band += step * (white - low - width * band);
    wave[at] += level * band * std::sqrt(width / step);  // Equally loud at every pitch and width.
  }
}

void addNote(const Note& note, std::minstd_rand& random, Samples& mix) {
  const Instrument& instrument = note.instrument;
  std::vector<double> wave(static_cast<std::size_t>((note.length + instrument.release) * kSampleRate));
  for (const auto& partial : instrument.tones) addTone(note, partial, wave);
  for (const auto& partial : instrument.noises) addNoise(note, partial, random, wave);

  // No player strikes two notes alike.
  constexpr double kSoftestTouch = 0.8;
  const double touch =
      kSoftestTouch + (1 - kSoftestTouch) * static_cast<double>(random()) / std::minstd_rand::max();
  // Pan -1 gives angle 0, left only; 0 gives cosine and sine 0.707 each; 1 gives right only. The
  // power stays equal throughout.
  const double angle = (note.pan + 1) * kTurn / 8;
  const double left = touch * note.gain * std::cos(angle), right = touch * note.gain * std::sin(angle);
  const auto first = static_cast<std::size_t>(note.start * kSampleRate);
  // The mix only grows, and by zeros, so notes may overlap and come in any order of time.
  mix.resize(std::max(mix.size(), 2 * (first + wave.size())));
  for (std::size_t at = 0; at < wave.size(); ++at) {
    const double rise = std::min(static_cast<double>(at) / kSampleRate / instrument.attack, 1.0);
    // The fall begins at note.length, as the wave is longer by the release. Squared below, it is a
    // quarter halfway through.
    const double fall =
        std::min(static_cast<double>(wave.size() - at) / kSampleRate / instrument.release, 1.0);
    const double value = wave[at] * rise * fall * fall;
    mix[2 * (first + at)] += static_cast<float>(value * left);
    mix[2 * (first + at) + 1] += static_cast<float>(value * right);
  }
}

}  // namespace

Samples perform(const Score& score) {
  // The default seed is the same on every run, so a score gives the same samples again.
  std::minstd_rand random;
  Samples mix;
  for (const Note& note : score.notes) addNote(note, random, mix);
  return mix;
}

}  // namespace landlord::bake
