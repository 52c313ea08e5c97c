// mirou-score: renders a score into an Ogg Vorbis file. The build runs it for every score under
// content/audio.

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/audio/ogg_writer.h"
#include "tools/audio/render.h"
#include "tools/audio/score.h"

// An exception from parsing, rendering or writing ends here: it is printed after the score's path
// and becomes exit status 1, which a build step can see.
int main(int argc, char** argv) {
  CLI::App app{"Renders a score into an Ogg Vorbis file"};
  std::string input, output, soundFont;
  app.add_option("score", input, "The score")->required()->check(CLI::ExistingFile);
  app.add_option("output", output, "The .ogg file to write")->required();
  app.add_option("--sound-font", soundFont, "The General MIDI sound font")
      ->required()
      ->check(CLI::ExistingFile);
  // On bad arguments or a help request this macro returns from main itself, so below it all three
  // paths are set.
  CLI11_PARSE(app, argc, argv);

  std::ifstream in(input);
  std::stringstream text;
  text << in.rdbuf();
  try {
    const Score::Sheet sheet = Score::Parse(text.str());
    Score::WriteOgg(Score::Render(sheet, soundFont), output);
  } catch (const std::exception& error) {
    std::cerr << input << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}
