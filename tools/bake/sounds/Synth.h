// Plays a score on the instruments of sound/instruments.txt. docs/sounds.md describes both.
#pragma once

#include "bake/Support.h"

namespace landlord::bake {

constexpr int kSampleRate = 44100;
constexpr double kSemitonesPerOctave = 12;

/// Left and right samples in turn, 1 being full scale.
using Samples = std::vector<float>;

struct Instrument {
  struct Partial {
    double ratio, level, decay;  ///< Of the note's pitch; at the start; per second.
  };
  std::vector<Partial> tones, noises;
  double attack = 0, release = 0;  ///< Seconds.
  double vibrato = 0;              ///< Semitones.
  double width = 1;                ///< Of a noise's band, relative to its pitch.
};

struct Note {
  Instrument instrument;
  double start, length;  ///< Seconds.
  double from, to;       ///< Hertz; they differ in a glide.
  double gain, pan;
};

struct Score {
  std::vector<Note> notes;
  double loop = 0;    ///< Seconds after which music repeats; 0 for an effect.
  double reverb = 0;  ///< Per cent.
  double level = 0;   ///< Decibels above the voices.
};

/// Stops the tool on a bad line.
Score readScore(const fs::path& file, const fs::path& instruments);

Samples perform(const Score& score);

}  // namespace landlord::bake
