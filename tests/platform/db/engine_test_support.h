// A fresh database file per test, created by the engine itself (only its dictionary).
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "db/session.h"
#include "rtl/ascii.h"

namespace db {

// Failure messages show values as the console would.
inline void PrintTo(const Value& v, std::ostream* os) {
    switch (v.kind()) {
        case ValueKind::Null:
            *os << "NULL";
            break;
        case ValueKind::Integer:
            *os << v.asInteger();
            break;
        case ValueKind::Real:
            *os << v.asReal();
            break;
        case ValueKind::Date:
            *os << "DATE " << v.dayNumber();
            break;
        case ValueKind::Text:
            *os << "'" << v.text() << "'";
            break;
        case ValueKind::Blob:
            *os << "BLOB(" << v.bytes().size() << ")";
            break;
    }
}

}  // namespace db

namespace db::testing {

class EngineTest : public ::testing::Test {
  protected:
    // A derived fixture that overrides SetUp must call this one before it uses db(), run() or
    // one(): they dereference session_, which is null until the last step here.
    void SetUp() override {
        // ZV_TEST_TMP, when set, replaces the system's temporary directory as the parent of the
        // test's own directory.
        const char* base = std::getenv("ZV_TEST_TMP");
        std::filesystem::path dir = base ? base : std::filesystem::temp_directory_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        // Parameterized tests carry a slash in their suite and test names, which would split the
        // path into nested directories: "Programs/X" becomes "Programs_X".
        for (char& c : name) {
            if (!rtl::ascii::IsLetterOrDigit(c))
                c = '_';
        }
        // The process id keeps apart two runs of the same test at the same time.
        dir_ = dir / ("db-" + name + "-" + std::to_string(::getpid()));
        // Process ids are reused, so a directory that a killed run left under this name goes
        // first.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / "test.db").string();
        session_ = Session::create(path_);
    }

    void TearDown() override {
        // The session goes before its directory, so that it is destroyed while its files still
        // exist.
        session_.reset();
        std::filesystem::remove_all(dir_);
    }

    Session& db() { return *session_; }
    const std::string& path() const { return path_; }

    void run(const std::string& sql) { session_->execute(sql); }
    Value one(const std::string& sql, const std::vector<Value>& binds = {}) {
        return session_->queryValue(sql, binds);
    }

    std::filesystem::path dir_;
    std::string path_;
    std::unique_ptr<Session> session_;
};

}  // namespace db::testing
