/*
 * Runs an outside program for a test and returns its standard output.
 */
#include "support/runprogram.h"

#include <gtest/gtest.h>

#include <QProcess>

QByteArray runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A timeout or a nonzero exit records a failure but lets the test go on, with an empty result.
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return QByteArray();
    }
    return process.readAllStandardOutput();
}
