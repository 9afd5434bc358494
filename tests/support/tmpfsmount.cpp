#include "support/tmpfsmount.h"

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

TmpfsMount::TmpfsMount(QByteArray point, const char* options) : m_point(std::move(point))
{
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
