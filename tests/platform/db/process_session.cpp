/*
 * Starts the session program with its standard input and output on two pipes and talks to it in
 * texts ended by a zero byte. A request is one kind letter and its text; the reply is read up to
 * its own zero byte. Requests and answers pair up by order alone, so each send() needs its
 * answer() before the next reply can be understood. Closing the request pipe ends the child, and
 * reap() then collects it.
 */
#include "process_session.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

extern char** environ;

namespace db::testing {
namespace {

void writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        // write may take only part of the data, so the loop goes on from what is done.
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n <= 0)
            throw std::runtime_error("the session program stopped reading");
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

ProcessSession::ProcessSession(const std::string& path, std::chrono::milliseconds lockTimeout) {
    // Close-on-exec, so that no other session program holds this one's input open: it ends
    // when its own input closes, whatever the order the sessions end in.
    int toChild[2], fromChild[2];
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe for the session program");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made on 0 and 1 do not inherit close-on-exec, so these two ends survive into the
    // program.
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    std::vector<std::string> args = {ZV_SESSION_PROGRAM, path, std::to_string(lockTimeout.count())};
    std::vector<char*> argv;
    // argv points into the strings of args, which must stay unchanged until the spawn returns.
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const int failed =
        posix_spawn(&child_, ZV_SESSION_PROGRAM, &actions, nullptr, argv.data(), environ);
    // The child's ends are closed in this process too; otherwise read would never report the end
    // of a dead child's output and answer() would wait for ever.
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    requests_ = toChild[1];
    answers_ = fromChild[0];
    if (failed) {
        child_ = -1;
        throw std::runtime_error(std::string("cannot start ") + ZV_SESSION_PROGRAM);
    }
}

ProcessSession::~ProcessSession() {
    ::close(requests_);
    // Only after the request pipe is closed: the child leaves when its input ends, so waiting
    // first would never finish.
    reap();
    ::close(answers_);
}

std::string ProcessSession::run(const std::string& sql) {
    send(sql);
    return answer();
}

void ProcessSession::startTransaction() {
    request('T', "");
    // The text is dropped, but it must be read, or the next run() would get it as its own answer.
    answer();
}

void ProcessSession::send(const std::string& sql) {
    request('S', sql);
}

void ProcessSession::request(char kind, const std::string& text) {
    // "COMMIT" sent as a statement travels as S, COMMIT and a zero byte, so the text itself must
    // not contain one.
    writeAll(requests_, std::string(1, kind) + text + '\0');
}

std::string ProcessSession::answer() {
    std::string text;
    char c = 0;
    for (;;) {
        // One byte at a time, so nothing of a following answer is taken and lost.
        const ssize_t n = ::read(answers_, &c, 1);
        if (n <= 0)
            throw std::runtime_error("the session program ended without an answer");
        if (c == '\0')
            return text;
        text += c;
    }
}

void ProcessSession::kill() {
    ::kill(child_, SIGKILL);
    // Waits until the process is gone, and with it the locks it held on the file.
    reap();
}

void ProcessSession::reap() {
    // The guard matters after kill() or a second call: waitpid on -1 would wait for any child of
    // the test.
    if (child_ > 0)
        ::waitpid(child_, nullptr, 0);
    child_ = -1;
}

}  // namespace db::testing
