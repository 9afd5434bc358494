#pragma once

#include "catalog/walker.h"

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>

// Reads ahead of a walk on a tree whose data is not in memory yet (a disk
// read for the first time since boot, a network mount). The walk reads one
// folder, one item and one file head at a time, each a wait on the disk;
// a few threads of this go down the same tree a little ahead of it, list
// its folders, look at their items and ask the kernel for the first block
// of the files whose kind only their content tells, so that several reads
// are in flight and the walk finds in memory what it would have waited for.
//
// It changes nothing the walk records: it keeps nothing it finds, and uses
// system calls of its own, not the file-system layer (whose fault hook
// tests count). It stays on the chosen folder's file system (never a
// pseudo one, never another mount), within the walk's depth, and passes
// over hidden items unless they are walked, and excluded ones. On a tree
// that is already in memory it finds so within its first few thousand
// items and ends: there it would only take a core from the walk and the
// table.
//
// Its threads never hold up the walk's end for long: the destructor asks
// them to stop and waits for them at most StopWaitMs; one stuck in a read
// of a hung mount is left to end when the read comes back.
class ReadAhead {
public:
    // `folder`: the chosen folder, a clean full path; `choices`: the walk's
    // (its depth, hidden items, totals below the depth, exclusions);
    // `walked`: the walk's count of items recorded, which this keeps a
    // bounded distance ahead of.
    ReadAhead(const QByteArray& folder, const FolderWalk::Choices& choices, const std::atomic<qint64>& walked);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // How many threads read ahead, and how far (in items) they may lead.
    static constexpr int Threads = 4;
    static constexpr qint64 MaxLead = 20000;
    static constexpr int StopWaitMs = 20;

    // For tests: called on a read-ahead thread with each folder it is
    // about to read (an empty hook removes it).
    static void setFolderHook(std::function<void(const QByteArray& folder)> hook);

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
};
