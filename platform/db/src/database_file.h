// The database file before a session takes it: a new file made for its owner alone, an
// existing one checked to be this engine's before anything may write to it, and the process
// kept alive when a write meets the file-size limit. One design decision: the check reads
// the file without SQLite's read-write connection, which would make a database of an empty
// file and a journal beside /dev/null; an empty file is refused as "ORA-01565: error in
// identifying file '/tmp/empty.db': not a database of this engine".
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

#include "db/error.h"

struct sqlite3;

namespace db {

// POSIX record locks belong to the process, not to a descriptor: closing any descriptor of a
// file drops every lock the process holds on it, SQLite's too. Another program on the file
// then takes it for unused, checkpoints and deletes the -wal and -shm that this one still
// reads and writes. So while a session of this process holds a file, nothing but SQLite opens
// it: each session registers its file for as long as it lives.
class HeldDatabaseFile {
  public:
    // Holds the file for a new session; `checkFirst` runs before, unless a session holds the
    // file already (and so checked it), with no other session opening meanwhile.
    HeldDatabaseFile(const std::string& path, const std::function<void()>& checkFirst);
    ~HeldDatabaseFile();
    HeldDatabaseFile(const HeldDatabaseFile&) = delete;
    HeldDatabaseFile& operator=(const HeldDatabaseFile&) = delete;

  private:
    dev_t device_ = 0;
    ino_t inode_ = 0;
    bool registered_ = false;
};

// Whether a session of this process holds the file (by its device and inode, whatever the
// name it is reached by).
bool isHeldDatabaseFile(const std::string& path);

// Creates the empty file with mode 0600, so that its -wal and -shm journals, which SQLite
// makes with the database file's mode, are its owner's only too. ORA-01501 when it exists.
void createOwnerOnlyFile(const std::string& path);

// ORA-01565 naming the file unless it is a regular file with SQLite's header and the
// engine's dictionary, read through a read-only connection; a file the system would not let
// it read is the error of fileError (or ORA-27072), not ORA-01565. A held file is refused with
// ORA-00600 before anything opens it (see above).
void requireEngineDatabase(const std::string& path);

// The error of a file that refused the connection's last read or write: ORA-01237 when the
// database could not grow (the disk is full, the file-size limit is reached), ORA-16000 when
// the file or its folder may not be written, else ORA-27072.
OraError fileError(sqlite3* connection, const std::string& path);

// A write beyond RLIMIT_FSIZE raises SIGXFSZ, whose default ends the process; ignored, the
// write fails and the statement reports it. A handler the program installed stays.
void ignoreFileSizeSignal();

}  // namespace db
