#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs a program (pdfinfo, pdftotext, pdftoppm) to its end and gives what it
// wrote to standard output; a program that fails or takes longer than two
// minutes fails the test, with what it wrote to standard error, and gives
// nothing.
QByteArray runProgram(const QString& program, const QStringList& arguments);
