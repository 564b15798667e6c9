#pragma once

// The names in the directories every integration looks through (the applications
// directories, MIME packages, icons), read once while a batch of integrations is open
// (IntegrationBatch) and from then on kept current through inotify, so that each of many
// integrations neither reads those directories again nor examines their entries. Outside a
// batch nothing is kept and callers read the directories themselves.

#include "common/filedescriptor.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

#include <sys/types.h>

namespace watched {

struct Name {
    // DT_* as readdir gives it, or found with lstat for names that appeared later; DT_UNKNOWN
    // when neither could tell.
    unsigned char type;
    // The tree's change count when the entry last changed (created, written, its attributes
    // or its name).
    std::uint64_t changed;
};

// Entry name -> what is known of it, sorted, so that the names with a prefix lie together.
using Listing = std::map<std::string, Name>;

// A directory and, when recursive, every real directory below it (symbolic links to
// directories are not followed). A change to the tree's shape (a directory made, removed or
// moved inside it, the root replaced, events lost) makes it read everything again.
class Tree {
public:
    Tree(std::string root, bool recursive);

    // Takes in the changes since the last call; false when the tree cannot be followed (the
    // root is missing, inotify refused), and then the listings are empty.
    bool refresh();

    // Directory relative to the root ("" for the root, "a/b" below it) -> its listing.
    const std::map<std::string, Listing>& directories() const { return _directories; }
    // Changes taken in so far: a name whose "changed" is above a count seen earlier changed since.
    std::uint64_t changes() const;
    bool recursive() const { return _recursive; }

private:
    bool rebuild();
    bool watchAndList(const std::string& relative);
    void takeEvents();
    void forget();

    std::string _root;
    bool _recursive;
    skiffmate::FileDescriptor _inotify;
    std::unordered_map<int, std::string> _relativeOf; // watch descriptor -> directory
    std::map<std::string, Listing> _directories;
    dev_t _device = 0;
    ino_t _inode = 0;
    bool _current = false;
    bool _givenUp = false;
};

// The tree at root (recursive, or perhaps only its root directory listed), brought up to
// date, with its lock held while the handle lives; a null handle outside a batch or when the
// tree cannot be followed.
class TreeAccess {
public:
    TreeAccess() = default;
    TreeAccess(std::unique_lock<std::mutex> lock, Tree* tree) : _lock(std::move(lock)), _tree(tree) {}
    explicit operator bool() const { return _tree != nullptr; }
    const Tree* operator->() const { return _tree; }

private:
    std::unique_lock<std::mutex> _lock;
    Tree* _tree = nullptr;
};

TreeAccess tree(std::string root, bool recursive);

// Opening and closing of batches (IntegrationBatch); the trees go when the last one closes,
// and closeBatch then says true.
void openBatch();
bool closeBatch();

} // namespace watched
