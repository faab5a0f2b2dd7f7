// Files written safely, one or a set of them: the old files or the new, never lost.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileName.h"

class QIODevice;

namespace gangflur {

// The files of one save, written whole or not at all. Each file is written to a temporary file
// of its own beside its target first (a short name, so that a target's name may be as long as
// the file system allows); only Commit() puts them in place, a rename each. A set dropped
// before its commit (a failure, a cancel) removes its temporary files and nothing else: every
// file that was there stays as it was, byte for byte.
//
// Where a name leads: a symbolic link of the user's own (or of its folder's owner) is followed
// and its target written; one of another user in a folder that everybody may write to (as
// /tmp) is refused, the rule Linux applies itself; a loop of links is an error. What is not a
// regular file (a folder, a pipe, a device, a socket) is never replaced. An existing file keeps
// its mode and, where the program may set them, its owner and group; one with several hard
// links is written in place at the commit, so that every name shows the new content. A
// temporary file is readable by the user alone until it is complete; what a save cut short
// (the program killed) left in a folder goes at the next save into that folder.
class TFileSet {
public:
    TFileSet();
    ~TFileSet();
    TFileSet(const TFileSet&) = delete;
    TFileSet& operator=(const TFileSet&) = delete;

    // Stages a file: `write` writes its content to the device it is given, which keeps the
    // first write error (Failed()). Raises EFCreateError with the reason when the name cannot
    // be written or the writing failed.
    void Add(const TFileName& name, const std::function<void(QIODevice&)>& write);
    void Add(const TFileName& name, std::string_view bytes);

    // Puts every staged file in place, in the order they were added. Should one fail, the new
    // files put in place before it are taken away again, and the error (EFCreateError) names
    // the files that it had already replaced.
    void Commit();

    // For a long writer, between its pieces: once a device of Add() has failed to write, ends
    // the writing at once (Add then raises its error); does nothing on any other device.
    static void StopIfFailed(const QIODevice& device);

private:
    struct TStaged;
    std::vector<std::unique_ptr<TStaged>> fStaged;
};

// One file written as a set of one.
void WriteFileSafely(const TFileName& name, std::string_view bytes);

// Those of the names that are there (a file, a folder, a link), for the question before a set
// replaces them.
std::vector<TFileName> ExistingNames(const std::vector<TFileName>& names);

// Why a set cannot replace what stands at the name, as Add() says it ("ist ein Ordner", ...), a
// link followed; "" where it can: nothing is there, or a file. The question before a set
// replaces files offers none that this names.
std::string WhyNotReplaceable(const TFileName& name);

} // namespace gangflur
