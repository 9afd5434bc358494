#pragma once

#include <QByteArray>

// The headless face: `zendrik --catalog FOLDER [options]` runs the same
// catalog run as the window and answers its dialogs from the arguments.
namespace CommandLine {
// true when there are any arguments: the window takes none but a catalog
// file to open (windowFile), and a mistyped option (`-h`) must get an
// answer, not a window that may be invisible.
bool wanted(int argc, char** argv);
// The one argument that the window takes: a file to open as a saved
// catalog, as the desktop's launcher passes it (`zendrik FILE`). Empty
// for any other arguments.
QByteArray windowFile(int argc, char** argv);
// Runs it; the result is the process's exit status.
int run(int argc, char** argv);
} // namespace CommandLine
