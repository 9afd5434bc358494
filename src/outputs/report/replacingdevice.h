#pragma once

#include "outputs/replacingfile.h"
#include "settings/errors.h"

#include <QIODevice>
#include <optional>

// QPdfWriter writes to a QIODevice, front to back (it keeps its own offsets
// for the cross-reference table and never seeks), so a sequential device
// that hands the bytes to a ReplacingFile serves a regular file and a
// stream alike. Qt's writer is not written for exceptions: a failure is
// kept here and raised once the writer is done.
class ReplacingDevice : public QIODevice {
public:
    explicit ReplacingDevice(ReplacingFile& file) : m_file(file) { QIODevice::open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }
    const std::optional<IOError>& failure() const { return m_failure; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (m_failure)
            return -1;
        try {
            m_file.write(QByteArrayView(data, size));
        } catch (const IOError& error) {
            m_failure = error;
            return -1;
        }
        return size;
    }

private:
    ReplacingFile& m_file;
    std::optional<IOError> m_failure;
};
