#pragma once

#include <QByteArray>
#include <QString>

// Each test program mounts in a mount namespace of its own, entered as it
// starts, before it has threads: what a test mounts is gone with the
// program however it ends (a crash, a kill, a timeout), and never shows in,
// or piles up on, the machine's own tree. False where it cannot be had (not
// root); mounts are then refused, with the reason.
bool enterPrivateMountNamespace();
// Why mounting is not possible here; empty once the namespace is entered.
QString privateMountFailure();

// A small tmpfs mounted on an existing folder for the life of the object:
// a file system with its own size, times and device number. Mounting needs
// root and the program's own namespace; where either fails, mounted() is
// false and the test skips:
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
