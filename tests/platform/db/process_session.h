// A session in a process of its own, for what only separate processes show: the file's locks
// between two programs, DDL made by another program, a program killed in the middle of a
// block. One design decision: the child is a program of its own (session_program/), started
// fresh rather than forked from the test, since SQLite's bookkeeping of the file's locks
// would cross a fork; it serves one request at a time from a pipe and answers each with one
// text, so that the test drives it step by step and reads what a user of that program would
// see: run("INSERT INTO ZEVRA.ITEM VALUES (1)") answers "1" (rows), a query its first value,
// a failure the server's full error text.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

namespace db::testing {

class ProcessSession {
  public:
    // Opens path (a file or a server's URI) as its owner with the given lock timeout. Inside the
    // child the stored procedure ZEVRA.PKG_PROCESSO.AVISA answers "AVISO" to the request running,
    // which lets a block say that it got this far.
    ProcessSession(const std::string& path, std::chrono::milliseconds lockTimeout);
    // Ends the child when it is alive: its input closes and it leaves.
    ~ProcessSession();
    ProcessSession(const ProcessSession&) = delete;
    ProcessSession& operator=(const ProcessSession&) = delete;

    // A statement or block: the rows it affected (a query: its first value), or the error.
    std::string run(const std::string& sql);
    void startTransaction();

    // Sends a statement without waiting; answer() then reads what the child says.
    void send(const std::string& sql);
    std::string answer();

    // SIGKILL: nothing of the child's own ending runs.
    void kill();

  private:
    pid_t child_ = -1;
    int requests_ = -1;
    int answers_ = -1;
    void request(char kind, const std::string& text);
    void reap();
};

}  // namespace db::testing
