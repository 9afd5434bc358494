#pragma once

#include "catalog/filesystem.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

// A folder tree made by a test in a temporary folder. Paths are native
// bytes relative to the root, so names need not be valid UTF-8.
// Sets or clears the append-only flag (chattr +a) of a folder: files can be
// made in it, but none removed or renamed over. false where the file
// system or the user's rights do not allow it.
bool setAppendOnly(const QByteArray& folder, bool on);

class TempTree {
public:
    TempTree();
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;
    bool isValid() const { return m_dir.isValid(); }
    const QByteArray& root() const { return m_root; }
    // The full path of a relative one ("" gives the root).
    QByteArray path(const QByteArray& relative) const;

    // Each creates the missing folders above it.
    void folder(const QByteArray& relative);
    void file(const QByteArray& relative, const QByteArray& content = QByteArray());
    void symlink(const QByteArray& relative, const QByteArray& target);
    void fifo(const QByteArray& relative);
    // Modification time, seconds since the epoch.
    void touch(const QByteArray& relative, qint64 modified);

    // The names of a folder in the order the file system lists them.
    std::vector<QByteArray> listing(const QByteArray& relative) const;

private:
    void parents(const QByteArray& relative);
    QTemporaryDir m_dir;
    QByteArray m_root;
};

// Removes a folder and everything in it by native names, at any depth
// (Qt's removal decodes names and gives up on bytes that are not UTF-8).
void removeTree(const QByteArray& path);

// Makes file-system calls fail for as long as it lives: every operation
// on a path in `failures` raises IOError with the given errno.
class Gate;

class FaultInjection {
public:
    FaultInjection();
    ~FaultInjection();
    FaultInjection(const FaultInjection&) = delete;
    FaultInjection& operator=(const FaultInjection&) = delete;

    void fail(FileSystem::Operation operation, const QByteArray& path, int error);
    // A rule that holds the caller at `gate` from the nth time `operation`
    // meets a path below `below` (any path when empty).
    void holdAt(Gate& gate, FileSystem::Operation operation, int nth = 1, const QByteArray& below = {});
    // A rule that lists, in order, every path `operation` met.
    void record(FileSystem::Operation operation, std::vector<QByteArray>& paths);
    // How often holdAt's operation met a path below its folder.
    int holdAtMet = 0;
    // Any rule at all: return an errno or 0.
    std::function<int(FileSystem::Operation, const QByteArray&)> rule;
    // How often each path met the hook.
    std::map<QByteArray, int> seen;

private:
    std::mutex m_mutex; // `seen` and the failures, for the hook
    std::map<std::pair<int, QByteArray>, int> m_failures;
};

// Holds a walk's thread inside a file-system call until the test lets it
// go, as a read on a hung mount would: a FaultInjection rule calls hold().
class Gate {
public:
    // On the walk's thread: returns once the gate is open.
    void hold();
    // On the test's thread: true once a thread waits at the gate, false
    // when none came within the time.
    bool waitUntilHeld(int milliseconds);
    void open();

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
    int m_holding = 0;
};
