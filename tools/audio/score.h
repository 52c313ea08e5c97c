#pragma once
// A score: the text from which the build makes every sound and tune of the game. It names
// General MIDI voices and gives each its notes; a score either rings out once (an effect) or
// loops, its end joining its start. The grammar is in docs/content.md.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Score {

struct Note {
  double start = 0.0;   // in beats (quarter notes) from the start
  double length = 0.0;  // in beats
  int key = 60;         // MIDI key; middle C is 60
  int velocity = 90;
  double glide = 0.0;  // semitones that the pitch slides over the note
};

struct Voice {
  std::string name;
  int program = 0;     // General MIDI program, 0 to 127
  bool drums = false;  // plays the percussion kit, where a key is a sound
  int volume = 100;    // 0 to 127
  int pan = 0;         // -64 (left) to 63 (right)
  int reverb = 40;     // 0 to 127
  std::vector<Note> notes;
  double length = 0.0;  // beats, the end of its last note or rest
};

struct Sheet {
  double tempo = 100.0;  // beats a minute
  bool loop = false;
  double tail = 1.0;  // seconds after the last note of an effect
  double peak = 0.6;  // the loudest sample after levelling, of full scale
  std::vector<Voice> voices;

  double LengthInBeats() const;
  double SecondsPerBeat() const { return 60.0 / tempo; }
};

// A mistake in a score, with its line.
class Error : public std::runtime_error {
 public:
  Error(int line, const std::string& message)
      : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

Sheet Parse(std::string_view text);

}  // namespace Score
