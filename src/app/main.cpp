// The game's entry point: reads the options, then runs the first scene.
#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
  CLI::App app{"Mirou, a bubble-tea shop"};
  app.set_version_flag("--version", "mirou 0.1.0");
  CLI11_PARSE(app, argc, argv);
  return 0;
}
