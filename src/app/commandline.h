#pragma once

// The headless face: `zendrik --catalog FOLDER [options]` runs the same
// catalog run as the window and answers its dialogs from the arguments.
namespace CommandLine {
// true when the arguments ask for the command-line face.
bool wanted(int argc, char** argv);
// Runs it; the result is the process's exit status.
int run(int argc, char** argv);
} // namespace CommandLine
