#include "support/tmpfsmount.h"

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

namespace {
QString g_namespaceFailure = QStringLiteral("the test program has not entered a mount namespace of its own");

QString systemError(const char* what)
{
    return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}
} // namespace

bool enterPrivateMountNamespace()
{
    if (::unshare(CLONE_NEWNS) != 0) {
        g_namespaceFailure = systemError("cannot have a mount namespace of its own");
        return false;
    }
    // Without this the new namespace still shares its mounts' propagation
    // with the machine's, and a mount made here would show there too.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        g_namespaceFailure = systemError("cannot make its mounts private");
        return false;
    }
    g_namespaceFailure.clear();
    return true;
}

QString privateMountFailure()
{
    return g_namespaceFailure;
}

TmpfsMount::TmpfsMount(QByteArray point, const char* options) : m_point(std::move(point))
{
    if (!privateMountFailure().isEmpty()) {
        m_failure = QStringLiteral("no tmpfs is mounted: ") + privateMountFailure();
        return;
    }
    m_mounted = ::mount("zendrik-test", m_point.constData(), "tmpfs", 0, options) == 0;
    if (!m_mounted)
        m_failure = QStringLiteral("cannot mount a tmpfs here: ") + QString::fromLocal8Bit(std::strerror(errno));
}

TmpfsMount::~TmpfsMount()
{
    // Detached: a file a failed test left open must not keep it mounted.
    if (m_mounted)
        ::umount2(m_point.constData(), MNT_DETACH);
}
