#pragma once

// The headless face: `zendrik --catalog FOLDER [options]` runs the same
// catalog run as the window and answers its dialogs from the arguments.
namespace CommandLine {
// true when there are any arguments: the window takes none, and a mistyped
// option (`-h`) must get an answer, not a window that may be invisible.
bool wanted(int argc, char** argv);
// Runs it; the result is the process's exit status.
int run(int argc, char** argv);
} // namespace CommandLine
