#pragma once

#include "catalog/filesystem.h"
#include "catalog/hiddennames.h"
#include "catalog/walker.h"

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <memory>
#include <vector>

// Reads the folders of a walk ahead of it, on threads of its own: opens
// each folder the walk will enter, lists it and looks up the status of
// its items, so that the walk, which records one item after another on
// one thread, finds that done (most of a walk's time is these system
// calls). The walk still decides everything and records in its own order:
// it takes each folder's listing and statuses as if it had read them
// itself, and reads for itself whatever this did not (an item whose status
// could not be read, a folder that could not be opened or listed, another
// volume), so that every failure is met, and reported, by the walk, where
// it would have been.
//
// The threads go down the tree in the walk's order, a bounded number of
// folders ahead of it; a folder the walk wants before a thread has taken
// it is read by the walk then and there.
class FolderPrefetch {
public:
    // One folder, read.
    struct Slot;
    struct Prepared {
        std::shared_ptr<const FileSystem::Folder> folder;
        FileSystem::Folder::Listing listing;
        HiddenNames hidden; // its .hidden list, where the walk reads one
        // Per listed name: its status, where `known` says it was read.
        std::vector<FileSystem::Status> statuses;
        std::vector<quint8> known;
        // The subfolders the threads read next, in listing order, with
        // the index of each in the listing.
        struct Child {
            int index;
            std::shared_ptr<Slot> slot;
        };
        std::vector<Child> children;
        size_t nextChild = 0; // the first one the walk has not come to
    };

    // `root`: the folder the walk starts with (a clean full path), whose
    // items lie at `level`; `choices`: the walk's (what it passes over, how
    // deep it goes). No threads when `threads` is 0.
    FolderPrefetch(const QByteArray& root, qint64 level, const FolderWalk::Choices& choices,
                   const std::atomic<bool>& stop, int threads);
    ~FolderPrefetch();
    FolderPrefetch(const FolderPrefetch&) = delete;
    FolderPrefetch& operator=(const FolderPrefetch&) = delete;

    // The root, read; nothing when it could not be (the walk reads it).
    std::unique_ptr<Prepared> takeRoot();
    // The subfolder at listing index `index` of a folder read here, read,
    // when the threads read it (waiting for them if need be); nothing
    // otherwise. Called in listing order: subfolders passed over are given
    // up, with all below them.
    std::unique_ptr<Prepared> take(Prepared& parent, int index);
    // The walk is done with a folder read here: whatever below it was not
    // taken is given up.
    void release(Prepared& done);

    // Threads a walk uses: one where there are two cores or more, none on
    // one core or while a test makes the file system fail. Tests set it
    // (-1 restores the default).
    static int threadsForWalks();
    static void setThreadsForWalks(int threads);
    // Threads of every walk not yet ended, one held in a system call
    // included: tests wait for none before they take their hooks away.
    static int running();
    // At most this many folders are read and not yet taken, listing at
    // most this many items (a folder of more is read alone).
    static constexpr int MaxReadAhead = 64;
    static constexpr qint64 MaxItemsAhead = 50000;

    struct Shared;

private:
    std::unique_ptr<Prepared> takeSlot(Slot& slot);

    std::shared_ptr<Shared> m_shared;
    std::shared_ptr<Slot> m_root;
    const std::atomic<bool>& m_stop; // the walk's
};
