#pragma once

// Builds a synthetic folder tree for the benchmarks: `files` files spread
// over about files/10 folders, nested up to nine levels, with a mix of
// extensions and sizes. A tree made before is reused.

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace BenchTree {

// The zendrik program, beside the benchmarks' folder in the build.
inline QByteArray program()
{
    return QFileInfo(QCoreApplication::applicationDirPath() + "/../zendrik").absoluteFilePath().toLocal8Bit();
}

// A benchmark's arguments: numbers (tree sizes), and any other argument
// names the folder for its trees.
struct Arguments {
    QByteArray root = "/tmp/zendrik-bench";
    std::vector<int> numbers;
};
inline Arguments arguments(int argc, char** argv)
{
    Arguments parsed;
    for (int i = 1; i < argc; ++i) {
        bool ok = false;
        const int n = QByteArray(argv[i]).toInt(&ok);
        if (ok)
            parsed.numbers.push_back(n);
        else
            parsed.root = argv[i];
    }
    return parsed;
}

inline QByteArray ensure(const QByteArray& root, int files)
{
    const QByteArray dir = root + "/tree-" + QByteArray::number(files);
    const QByteArray stamp = dir + "/.complete-v2";
    if (access(stamp.constData(), F_OK) == 0)
        return dir;
    QDir(QString::fromLocal8Bit(dir)).removeRecursively();
    QDir().mkpath(QString::fromLocal8Bit(dir));

    static const char* const extensions[] = {".txt", ".jpg", ".pdf", ".c", ".h", ".md", ".png", ".html", "", ".tar.gz"};
    const int folders = files / 10 > 0 ? files / 10 : 1;
    // Breadth-first folder tree, wide enough that every folder lies within
    // eight levels below the top, so a walk at depth 8 sees every file.
    int branching = 3;
    for (;; ++branching) {
        long long reach = 0, level = 1;
        for (int d = 1; d <= 8; ++d)
            reach += (level *= branching);
        if (reach + 1 >= folders)
            break;
    }
    std::vector<QByteArray> paths{dir};
    for (size_t parent = 0; int(paths.size()) < folders; ++parent) {
        for (int k = 0; k < branching && int(paths.size()) < folders; ++k) {
            const QByteArray sub = paths[parent] + "/folder " + QByteArray::number(int(paths.size()));
            mkdir(sub.constData(), 0755);
            paths.push_back(sub);
        }
    }
    unsigned seed = 12345;
    for (int i = 0; i < files; ++i) {
        seed = seed * 1103515245u + 12345u;
        const QByteArray& folder = paths[size_t(i) % paths.size()];
        const QByteArray name = folder + "/file" + QByteArray::number(i) + extensions[(seed >> 16) % 10];
        const int fd = open(name.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        if (fd >= 0) {
            if (ftruncate(fd, off_t((seed >> 8) % 200000)) != 0)
                std::perror("ftruncate");
            close(fd);
        }
    }
    QFile(QString::fromLocal8Bit(stamp)).open(QIODevice::WriteOnly);
    return dir;
}

struct Measure {
    double seconds = 0;
    long peakKb = 0;
};

// Runs a command with stdout to /dev/null; wall time and the child's peak RSS.
inline Measure runQuiet(const std::vector<QByteArray>& argv)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, STDOUT_FILENO);
        std::vector<char*> args;
        for (const QByteArray& a : argv)
            args.push_back(const_cast<char*>(a.constData()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "command failed: %s (status %d)\n", argv[0].constData(), status);
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

inline std::vector<QByteArray> findCommand(const QByteArray& tree)
{
    return {"find", tree, "-printf", "%p %s %T@ %B@ %y\n"};
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace BenchTree
