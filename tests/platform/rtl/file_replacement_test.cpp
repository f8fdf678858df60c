// A file replaced whole or not at all: the content as bytes or through a writer of the
// temporary path, the modes of a new and a replaced file, targets refused, writes that fail
// halfway or throw, and the leftovers of killed writers that the next replacement removes.
#include "rtl/file_replacement.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "rtl/exceptions.h"
#include "support/process_locale.h"
#include "support/temp_dir.h"

namespace rtl {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void PutBytes(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

template <class Call>
std::string ErrorOf(Call&& call) {
    try {
        call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "(no error)";
}

// What `call` answers run by a user without privileges: root may write any file, so a refusal
// is seen only from a child process that gave its privileges up.
std::string Unprivileged(const std::function<std::string()>& call) {
    if (::geteuid() != 0) {
        return call();
    }
    int channel[2];
    EXPECT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const std::string answer =
            ::setgid(65534) == 0 && ::setuid(65534) == 0 ? call() : "(still privileged)";
        const bool sent = ::write(channel[1], answer.data(), answer.size()) ==
                          static_cast<ssize_t>(answer.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    std::string answer;
    char block[256];
    for (ssize_t got; (got = ::read(channel[0], block, sizeof block)) > 0;) {
        answer.append(block, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return answer;
}

class UmaskOf {
  public:
    explicit UmaskOf(mode_t mask) : previous_(::umask(mask)) {}
    ~UmaskOf() { ::umask(previous_); }

  private:
    mode_t previous_;
};

TEST(ReplaceFile, ANewFileTakesTheUmaskAReplacedOneKeepsItsMode) {
    support::TempDir folder;
    const std::string target = folder.file("remessa.txt");
    {
        const UmaskOf mask(027);
        ReplaceFile(target, "primeiro");
    }
    EXPECT_EQ(Bytes(target), "primeiro");
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    fs::permissions(target,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    ReplaceFile(target, "segundo");
    EXPECT_EQ(Bytes(target), "segundo");
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"remessa.txt"});
}

// The writer is handed a file beside the target, named as a temporary file is and locked
// against any other open of it.
TEST(ReplaceFile, TheWriterWritesALockedFileBesideTheTarget) {
    support::TempDir folder;
    const std::string target = folder.file("lista.xlsx");
    PutBytes(target, "antigo");
    std::string handed;
    ReplaceFileWith(target, [&](const std::string& temporary) {
        handed = temporary;
        EXPECT_EQ(Bytes(target), "antigo") << "the target untouched while written";
        const int other = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(other, 0);
        EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0) << "locked";
        ::close(other);
        std::ofstream(temporary, std::ios::binary | std::ios::trunc) << "novo";
    });
    EXPECT_EQ(fs::path(handed).parent_path(), folder.path());
    EXPECT_TRUE(std::regex_match(fs::path(handed).filename().string(),
                                 std::regex(R"(lista\.xlsx\.[0-9a-f]{8}~)")))
        << handed;
    EXPECT_EQ(Bytes(target), "novo");
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"lista.xlsx"});
}

// Each leaves the folder as it was and names the target. A read-only file is refused before
// anything is written, though its folder would let a rename replace it.
TEST(ReplaceFile, TargetsThatCannotBeWrittenAreRefused) {
    support::TempDir folder;
    fs::permissions(folder.path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path shared = folder.path() / "comum";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all);
    const std::string readOnly = (shared / "somente_leitura.txt").string();
    PutBytes(readOnly, "antigo");
    fs::permissions(readOnly,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto writeNew = [](const std::string& temporary) { PutBytes(temporary, "novo"); };
    const std::string answer =
        Unprivileged([&] { return ErrorOf([&] { ReplaceFileWith(readOnly, writeNew); }); });
    EXPECT_EQ(answer, "cannot write the file '" + readOnly + "': Permission denied");
    EXPECT_EQ(Bytes(readOnly), "antigo");
    EXPECT_EQ(NamesIn(shared), std::vector<std::string>{"somente_leitura.txt"});

    struct Case {
        const char* name;
        std::string target;
        const char* reason;
    } cases[] = {
        {"NoFolder", folder.file("nao/existe.txt"), "No such file or directory"},
        {"AFolderInItsPlace", shared.string(), "Is a directory"},
    };
    // The reasons in English as the rest of the text, though the C library speaks Turkish.
    const support::ProcessLocale turkish("tr_TR.UTF-8");
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf([&] { ReplaceFileWith(c.target, writeNew); }),
                  "cannot write the file '" + c.target + "': " + c.reason)
            << c.name;
        EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"comum"}) << c.name;
        EXPECT_EQ(NamesIn(shared), std::vector<std::string>{"somente_leitura.txt"}) << c.name;
    }
}

// A process may write 1,000 bytes to a file and no more, so a 1,200-byte content fails half
// written, as on a full disk.
class SizeLimit {
  public:
    explicit SizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~SizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, signal_);
    }

  private:
    rlimit previous_{};
    void (*signal_)(int) = nullptr;
};

TEST(ReplaceFile, AWriteThatFailsHalfwayLeavesTheFileAsItWasAndNothingBesideIt) {
    support::TempDir folder;
    const std::string target = folder.file("remessa.txt");
    PutBytes(target, "anterior\r\n");
    {
        const SizeLimit limit(1000);
        EXPECT_EQ(ErrorOf([&] { ReplaceFile(target, "a\r\nb\r\n"); }), "(no error)");
        EXPECT_EQ(ErrorOf([&] { ReplaceFile(target, std::string(1200, 'x')); }),
                  "cannot write the file '" + target + "': File too large");
    }
    EXPECT_EQ(Bytes(target), "a\r\nb\r\n");
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"remessa.txt"});
}

// A writer's error that names the temporary file names the target instead; any other reaches
// the caller as thrown. Either way the old file stays and the temporary file goes.
TEST(ReplaceFile, AWriterThatThrowsLeavesTheFileAsItWas) {
    support::TempDir folder;
    const std::string target = folder.file("lista.xlsx");
    PutBytes(target, "antigo");
    EXPECT_EQ(ErrorOf([&] {
                  ReplaceFileWith(target, [](const std::string& temporary) {
                      PutBytes(temporary, "meio");
                      throw std::runtime_error("cannot write the spreadsheet file '" + temporary +
                                               "': disk full ('" + temporary + "')");
                  });
              }),
              "cannot write the spreadsheet file '" + target + "': disk full ('" + target + "')");
    EXPECT_THROW(ReplaceFileWith(target, [](const std::string&) { Abort(); }), EAbort);
    EXPECT_EQ(Bytes(target), "antigo");
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"lista.xlsx"});
}

// The leftovers a killed writer leaves are unlocked files named as a temporary file is; a
// replacement removes them from its folder whatever their target, and nothing else.
TEST(ReplaceFile, TheNextReplacementRemovesOnlyAbandonedTemporaryFiles) {
    support::TempDir folder;
    const char* const abandoned[] = {"CB.REM.1a2b3c4d~", "outro.txt.00000000~",
                                     "CB.REM.1a2b3c4d~.ffffffff~"};
    const char* const kept[] = {
        "CB.REM",             // a target
        "notas~",             // a user's backup
        "CB.REM.bak~",        // not eight hexadecimal digits
        "CB.REM.0BADCAFE~",   // uppercase
        "CB.REM.1a2b3c4~",    // seven digits
        ".1a2b3c4d~",         // a suffix without a name
        "CB.REM2.0badcafe~",  // held by a writer still at work
    };
    for (const char* name : abandoned) {
        PutBytes(folder.file(name), "parcial");
    }
    for (const char* name : kept) {
        PutBytes(folder.file(name), "do usuário");
    }
    fs::create_directory(folder.file("pasta.1a2b3c4d~"));
    fs::create_symlink("CB.REM", folder.file("link.1a2b3c4d~"));
    const std::string held = folder.file("CB.REM2.0badcafe~");
    const int writer = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    // A target named as a temporary file is replaced, not taken for a leftover.
    const std::string target = folder.file("alvo.0000beef~");
    PutBytes(target, "antigo");
    ReplaceFile(target, "novo");
    ::close(writer);

    std::vector<std::string> expected(std::begin(kept), std::end(kept));
    expected.insert(expected.end(), {"alvo.0000beef~", "link.1a2b3c4d~", "pasta.1a2b3c4d~"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NamesIn(folder.path()), expected);
    EXPECT_EQ(Bytes(target), "novo");
    EXPECT_EQ(Bytes(folder.file("CB.REM")), "do usuário");
}

}  // namespace
}  // namespace rtl
