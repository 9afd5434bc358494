#pragma once

#include <QByteArray>
#include <QString>

// A small tmpfs mounted on an existing folder for the life of the object:
// a file system with its own size, times and device number. Mounting needs
// root; where it fails, mounted() is false and the test skips:
//   TmpfsMount ram(point, "size=64k");
//   if (!ram.mounted())
//       GTEST_SKIP() << ram.failure().toStdString();
class TmpfsMount {
public:
    TmpfsMount(QByteArray point, const char* options);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const { return m_mounted; }
    QString failure() const { return m_failure; }

private:
    QByteArray m_point;
    bool m_mounted = false;
    QString m_failure;
};
