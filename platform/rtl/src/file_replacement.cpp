/*
 * Replaces a file's whole content by filling a temporary file beside it and renaming that over the
 * target, so whoever opens the target's name gets the old content or the new, not a part. Both
 * public functions hand a fill step to Replace, which notes the target's mode, clears leftovers,
 * creates and locks the temporary, fills it and renames it. The flock on a temporary tells one in
 * use from an abandoned one, and comparing inodes shows when a name has been removed or reused
 * meanwhile. A failure throws, and the temporary's destructor then removes it.
 */
#include "rtl/file_replacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>

#include "rtl/exceptions.h"

namespace rtl {

namespace {

constexpr std::size_t kSuffixDigits = 8;

// The reason in English, as the rest of the text, whatever language the process's locale speaks.
[[noreturn]] void Fail(const std::string& target, int code) {
    // strerrordesc_np gives null for a code it doesn't know; the text then carries the bare
    // number.
    const char* reason = ::strerrordesc_np(code);
    throw Exception("cannot write the file '" + target +
                    "': " + (reason ? reason : "error " + std::to_string(code)));
}

bool IsLowercaseHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// "<name>.<eight lowercase hexadecimal digits>~", as TemporaryFile names its files.
bool IsTemporaryName(std::string_view name) {
    // The dot, eight digits and tilde make 10 characters, so "a.ini.0012abcd~" has its dot at 15 -
    // 10 = 5. A name of 10 characters or fewer has nothing before the dot and is refused.
    const std::size_t suffix = 1 + kSuffixDigits + 1;
    if (name.size() <= suffix || name.back() != '~' || name[name.size() - suffix] != '.') {
        return false;
    }
    const std::string_view digits = name.substr(name.size() - suffix + 1, kSuffixDigits);
    return std::all_of(digits.begin(), digits.end(), IsLowercaseHexDigit);
}

// Whether the path still names the file open on the descriptor.
bool PathNamesDescriptor(const std::string& path, int descriptor) {
    // Device and inode together identify a file, and the open descriptor keeps its inode from
    // being reused. A path that is gone or was created anew therefore gives false.
    struct stat ofPath {};
    struct stat ofDescriptor {};
    return ::stat(path.c_str(), &ofPath) == 0 && ::fstat(descriptor, &ofDescriptor) == 0 &&
           ofPath.st_dev == ofDescriptor.st_dev && ofPath.st_ino == ofDescriptor.st_ino;
}

bool Lock(int descriptor) {
    int result;
    do {
        result = ::flock(descriptor, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// Removes the file when it is a regular file that nobody holds locked.
void RemoveIfAbandoned(const std::string& path) {
    // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps the open from hanging on a FIFO
    // that has such a name.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0) {
        return;
    }
    struct stat status {};
    // LOCK_NB gives up at once on a temporary still in use. The path is compared after locking,
    // because the owner may have renamed its file since the open and the name may now belong to
    // another.
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
        ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && PathNamesDescriptor(path, descriptor)) {
        ::unlink(path.c_str());
    }
    ::close(descriptor);
}

void RemoveAbandonedTemporaries(const std::filesystem::path& target) {
    // A bare file name has an empty parent path, which can't be listed.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::error_code error;
    // With the error_code forms, a folder that can't be listed ends the cleanup quietly and the
    // replacement goes on.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::filesystem::path& path = entry->path();
        // Leftovers of other targets in the folder qualify too. The target is spared even when its
        // own name has the temporary form.
        if (path.filename() != target.filename() && IsTemporaryName(path.filename().native())) {
            RemoveIfAbandoned(path.string());
        }
    }
}

// One replacement's temporary file, removed with its descriptor unless it took the target's
// name.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::string& target) : target_(target) {
        std::random_device random;
        for (int attempt = 0; attempt < 100 && descriptor_ < 0; ++attempt) {
            char suffix[16];
            std::snprintf(suffix, sizeof suffix, ".%08x~", static_cast<unsigned>(random()));
            path_ = target + suffix;
            // O_EXCL fails on a name already taken, so no existing file is overwritten; only that
            // failure is worth another name.
            descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (descriptor_ < 0) {
                if (errno != EEXIST) {
                    Fail(target_, errno);
                }
                continue;
            }
            // Between its creation and its lock another replacement may have taken the file
            // for abandoned and removed it: then another name.
            if (Lock(descriptor_) && !PathNamesDescriptor(path_, descriptor_)) {
                ::close(descriptor_);
                descriptor_ = -1;
            }
        }
        if (descriptor_ < 0) {
            Fail(target_, EEXIST);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (descriptor_ >= 0) {
            ::unlink(path_.c_str());
            ::close(descriptor_);
        }
    }

    const std::string& Path() const { return path_; }

    void Write(std::string_view content) {
        while (!content.empty()) {
            // write may take only a part, and the loop goes on with the rest. A result of 0 sets
            // no errno, so it is reported as EIO.
            const ssize_t written = ::write(descriptor_, content.data(), content.size());
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                Fail(target_, written < 0 ? errno : EIO);
            }
            content.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    // Renamed while still locked, so that no other replacement takes it for abandoned; the
    // content is on disk since the sync, so closing has nothing left to report.
    void ReplaceTarget(std::optional<mode_t> mode) {
        // The sync comes before the rename, so that after a crash the target's name doesn't lead
        // to content that never reached the disk. fchmod sets the old mode exactly, where the mode
        // given to open is cut by the umask.
        if ((mode && ::fchmod(descriptor_, *mode) != 0) || ::fsync(descriptor_) != 0 ||
            std::rename(path_.c_str(), target_.c_str()) != 0) {
            Fail(target_, errno);
        }
        ::close(descriptor_);
        descriptor_ = -1;
    }

  private:
    std::string target_;
    std::string path_;
    // -1 means no file is held; the destructor then removes nothing.
    int descriptor_ = -1;
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a `to` that contains `from` is not replaced
    // again.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

template <class Fill>
void Replace(const std::string& target, const Fill& fill) {
    struct stat existing {};
    std::optional<mode_t> mode;
    if (::stat(target.c_str(), &existing) == 0) {
        // A rename needs write permission on the folder, not on the file, so a read-only target
        // has to be refused here.
        if (::access(target.c_str(), W_OK) != 0) {
            Fail(target, errno);
        }
        mode = existing.st_mode & 07777;
    }
    RemoveAbandonedTemporaries(target);
    TemporaryFile file(target);
    fill(file);
    file.ReplaceTarget(mode);
}

}  // namespace

void ReplaceFile(const std::string& target, std::string_view content) {
    Replace(target, [&](TemporaryFile& file) { file.Write(content); });
}

void ReplaceFileWith(const std::string& target,
                     const std::function<void(const std::string& temporary)>& write) {
    Replace(target, [&](TemporaryFile& file) {
        try {
            // The callback must write into the file at this path, not rename another over it: the
            // mode and the sync go through the descriptor already open on this one.
            write(file.Path());
        } catch (const std::exception& error) {
            const std::string text = error.what();
            if (text.find(file.Path()) == std::string::npos) {
                throw;
            }
            // The caller knows only the target, so an error that names the temporary is thrown
            // again naming the target. Others pass with their type unchanged.
            throw Exception(Replaced(text, file.Path(), target));
        }
    });
}

}  // namespace rtl
