/*
 * Reads the text of a score into a Sheet, line by line, and throws Error with the line number at
 * the first mistake. Parse handles the settings itself and hands a voice's notes to ReadNotes,
 * where Tokens splits the text, Expand writes out the repeats and Play appends notes at the
 * voice's Cursor. The cursors live as long as the parse, so a voice may be spread over several
 * lines. Checks that need the whole score, such as equal voice lengths in a loop, come after the
 * last line.
 */
#include "tools/audio/score.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace Score {

namespace {

// Splits at whitespace, and a run of it yields no empty word; callers rely on that when they look
// at a word's first or last character unchecked.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  std::istringstream in{std::string(line)};
  while (in >> word) words.push_back(word);
  return words;
}

// The whole text must be the number, so "12x" is refused, and so is a leading plus, which
// from_chars does not take. Both limits are allowed values.
double Number(int line, const std::string& text, double low, double high) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    throw Error(line, "not a number: " + text);
  if (value < low || value > high)
    throw Error(line, text + " is outside " + std::to_string(low) + " to " + std::to_string(high));
  return value;
}

// Goes through Number, so "4.0" passes as 4 while "4.5" is refused. The range is checked before
// the cast, which a huge value would overflow.
int Integer(int line, const std::string& text, int low, int high) {
  const double value = Number(line, text, low, high);
  if (value != static_cast<int>(value)) throw Error(line, "not a whole number: " + text);
  return static_cast<int>(value);
}

// "C4", "F#3", "Bb5" or a plain key "n38".
int Key(int line, std::string_view text) {
  if (text.empty()) throw Error(line, "a note without a pitch");
  if (text[0] == 'n') return Integer(line, std::string(text.substr(1)), 0, 127);
  static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                            {'G', 7}, {'A', 9}, {'B', 11}};
  const auto step = steps.find(text[0]);
  if (step == steps.end()) throw Error(line, "unknown pitch: " + std::string(text));
  std::size_t at = 1;
  int key = step->second;
  if (at < text.size() && (text[at] == '#' || text[at] == 'b')) key += text[at++] == '#' ? 1 : -1;
  const int octave = Integer(line, std::string(text.substr(at)), -1, 9);
  // Octave -1 starts at key 0: "C4" is 0 + 5 * 12 = 60 and "F#3" is 6 + 4 * 12 = 54. The check
  // below is still needed, as "G#9" comes to 128 and "Cb-1" to -1.
  key += (octave + 1) * 12;
  if (key < 0 || key > 127) throw Error(line, "pitch out of range: " + std::string(text));
  return key;
}

// "/4" a quarter, "/8." a dotted eighth, "/1*3" three whole notes; in beats.
double Length(int line, std::string_view text) {
  if (text.empty() || text[0] != '/') throw Error(line, "a length starts with /");
  std::string body(text.substr(1));
  double times = 1.0;
  if (const auto star = body.find('*'); star != std::string::npos) {
    // The multiplier is cut off first, so a dot belongs before the star: "/4.*2" is 1 * 2 * 1.5 =
    // 3 beats.
    times = Number(line, body.substr(star + 1), 0.0, 64.0);
    body.resize(star);
  }
  const bool dotted = !body.empty() && body.back() == '.';
  if (dotted) body.pop_back();
  // The lower limit keeps the divisor away from zero and makes "/0.25", 16 beats, the longest
  // length before dot and multiplier.
  const double beats = 4.0 / Number(line, body, 0.25, 128.0) * times;
  return dotted ? beats * 1.5 : beats;
}

// Repeats "( ... )xN" in place, nested as deep as written.
std::vector<std::string> Expand(int line, const std::vector<std::string>& tokens, std::size_t& at,
                                bool inGroup) {
  // Repeats are copied as tokens, before any is played: "( C4 ( D4 )x2 )x3" becomes nine notes. A
  // velocity or length set late in a group therefore carries into the start of its next round.
  std::vector<std::string> out;
  while (at < tokens.size()) {
    const std::string& token = tokens[at++];
    if (token == "(") {
      // The group's expansion returns only just past its ")xN", or throws.
      std::vector<std::string> group = Expand(line, tokens, at, true);
      // The position is shared with the inner call, which stops just past the closing token, so
      // that token is the one before it; ")x4" gives 4.
      const int times = Integer(line, tokens[at - 1].substr(2), 1, 64);
      for (int i = 0; i < times; ++i) out.insert(out.end(), group.begin(), group.end());
    } else if (token.rfind(")x", 0) == 0) {
      if (!inGroup) throw Error(line, "a " + token + " without its (");
      return out;
    } else {
      out.push_back(token);
    }
  }
  if (inGroup) throw Error(line, "a ( without its )xN");
  return out;
}

// Splits "[C4" "E4" "G4]/2" and "C4/4~-3" into plain tokens: brackets stand alone, a length
// stays with the note before it.
std::vector<std::string> Tokens(std::string_view text) {
  std::vector<std::string> tokens;
  for (std::string word : Words(text)) {
    // Only opening brackets are peeled off here. A closing ")xN" has to be a word of its own, with
    // a space before it, for Expand to see it.
    while (!word.empty() && (word[0] == '[' || word[0] == '(')) {
      tokens.push_back(std::string(1, word[0]));
      word.erase(0, 1);
    }
    if (word.empty()) continue;
    if (const auto close = word.find(']'); close != std::string::npos) {
      if (close > 0) tokens.push_back(word.substr(0, close));
      tokens.push_back(word.substr(close));  // "]/2"
    } else {
      tokens.push_back(word);
    }
  }
  return tokens;
}

// Where a voice's next note goes, and what it inherits when it gives no length or velocity. Parse
// keeps one for each voice name.
struct Cursor {
  double at = 0.0;      // beats
  double length = 1.0;  // the last length given
  int velocity = 90;
};

// Adds one note for each key, all at the same start, then moves on by one length. With no keys
// this is a rest: time passes and the voice grows longer, so a rest at the end counts towards a
// loop. A length stays in force for later notes, a glide only for this call.
void Play(int line, Voice& voice, Cursor& cursor, const std::vector<int>& keys,
          std::string_view lengthAndGlide) {
  double glide = 0.0;
  std::string_view lengthText = lengthAndGlide;
  if (const auto tilde = lengthAndGlide.find('~'); tilde != std::string_view::npos) {
    glide = Number(line, std::string(lengthAndGlide.substr(tilde + 1)), -24.0, 24.0);
    lengthText = lengthAndGlide.substr(0, tilde);
  }
  if (!lengthText.empty()) cursor.length = Length(line, lengthText);
  for (int key : keys)
    voice.notes.push_back(Note{cursor.at, cursor.length, key, cursor.velocity, glide});
  cursor.at += cursor.length;
  voice.length = std::max(voice.length, cursor.at);
}

void ReadNotes(int line, Voice& voice, Cursor& cursor, std::string_view text) {
  const std::vector<std::string> raw = Tokens(text);
  std::size_t at = 0;
  const std::vector<std::string> tokens = Expand(line, raw, at, false);
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string& token = tokens[i];
    if (token == "|") continue;
    if (token[0] == '!') {
      cursor.velocity = Integer(line, token.substr(1), 1, 127);
    } else if (token == "[") {
      std::vector<int> keys;
      while (++i < tokens.size() && tokens[i][0] != ']') keys.push_back(Key(line, tokens[i]));
      // Must come before the tokens[i] below, as the scan may have run off the end.
      if (i >= tokens.size()) throw Error(line, "a [ without its ]");
      if (keys.empty()) throw Error(line, "an empty chord");
      Play(line, voice, cursor, keys, std::string_view(tokens[i]).substr(1));
    } else if (token[0] == 'r') {
      const auto slash = token.find('/');
      // Lets through a bare "r" and anything with its slash right after the r; "r4/4" and "r~2"
      // are refused.
      if (slash != 1 && token.size() != 1) throw Error(line, "a rest is r or r/N: " + token);
      Play(line, voice, cursor, {}, slash == std::string::npos ? "" : token.substr(slash));
    } else {
      // Either mark may come first: "C4~2" has a glide but no length, and Play then keeps the last
      // length.
      const auto split = token.find_first_of("/~");
      const std::string pitch = token.substr(0, split);
      Play(line, voice, cursor, {Key(line, pitch)},
           split == std::string::npos ? "" : token.substr(split));
    }
  }
}

}  // namespace

double Sheet::LengthInBeats() const {
  double beats = 0.0;
  for (const Voice& v : voices) beats = std::max(beats, v.length);
  return beats;
}

Sheet Parse(std::string_view text) {
  Sheet sheet;
  std::map<std::string, Cursor> cursors;
  std::istringstream in{std::string(text)};
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    std::string_view content = raw;
    if (const auto hash = content.find('#'); hash != std::string_view::npos) {
      // A sharp follows a pitch letter; a comment follows a space or starts the line.
      std::size_t at = hash;
      // In "F#4 # lead" the first # follows the F and is passed over; the second follows a space,
      // so the line is cut there.
      while (at != std::string_view::npos && at > 0 && !std::isspace(content[at - 1]))
        at = content.find('#', at + 1);
      if (at != std::string_view::npos) content = content.substr(0, at);
    }
    const std::vector<std::string> words = Words(content);
    if (words.empty()) continue;
    const std::string& head = words[0];
    if (head.back() == ':') {
      const std::string name = head.substr(0, head.size() - 1);
      // A voice has to be declared on an earlier line than its notes.
      auto voice = std::find_if(sheet.voices.begin(), sheet.voices.end(),
                                [&](const Voice& v) { return v.name == name; });
      if (voice == sheet.voices.end()) throw Error(line, "notes for an unknown voice: " + name);
      ReadNotes(line, *voice, cursors[name], content.substr(content.find(':') + 1));
    } else if (head == "tempo" && words.size() == 2) {
      sheet.tempo = Number(line, words[1], 20.0, 300.0);
    } else if (head == "loop" && words.size() == 1) {
      sheet.loop = true;
    } else if (head == "tail" && words.size() == 2) {
      sheet.tail = Number(line, words[1], 0.0, 10.0);
    } else if (head == "peak" && words.size() == 2) {
      sheet.peak = Number(line, words[1], 0.05, 0.95);
    } else if (head == "voice" && words.size() >= 2) {
      Voice voice;
      voice.name = words[1];
      for (const Voice& v : sheet.voices)
        if (v.name == voice.name) throw Error(line, "a second voice named " + voice.name);
      // Settings come as pairs of name and value, except "drums", which stands alone; the inner
      // ++i steps over the value.
      for (std::size_t i = 2; i < words.size(); ++i) {
        const std::string& key = words[i];
        if (key == "drums") {
          voice.drums = true;
          continue;
        }
        if (i + 1 >= words.size()) throw Error(line, key + " without a value");
        const std::string& value = words[++i];
        if (key == "program")
          voice.program = Integer(line, value, 0, 127);
        else if (key == "volume")
          voice.volume = Integer(line, value, 0, 127);
        else if (key == "pan")
          voice.pan = Integer(line, value, -64, 63);
        else if (key == "reverb")
          voice.reverb = Integer(line, value, 0, 127);
        else
          throw Error(line, "unknown voice setting: " + key);
      }
      sheet.voices.push_back(std::move(voice));
    } else {
      throw Error(line, "not understood: " + std::string(content));
    }
  }
  if (sheet.voices.empty()) throw Error(line, "a score without voices");
  if (sheet.LengthInBeats() <= 0.0) throw Error(line, "a score without notes");
  if (sheet.loop) {
    // A voice that ends early would leave a hole before the tune comes round again.
    for (const Voice& v : sheet.voices) {
      // Lengths are sums of fractions such as 4.0 / 12, which round, so they are compared with a
      // small tolerance. A voice without notes has length 0 and is refused in a loop too.
      if (std::fabs(v.length - sheet.LengthInBeats()) > 1e-9)
        throw Error(line, "voice " + v.name + " lasts " + std::to_string(v.length) +
                              " beats of the loop's " + std::to_string(sheet.LengthInBeats()));
    }
  }
  // MIDI has sixteen channels and one is kept for drums; Schedule gives each tuned voice a channel
  // of its own.
  if (std::count_if(sheet.voices.begin(), sheet.voices.end(),
                    [](const Voice& v) { return !v.drums; }) > 15)
    throw Error(line, "more than fifteen tuned voices");
  return sheet;
}

}  // namespace Score
