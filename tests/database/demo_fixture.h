// A fresh demo database per test, with the stored routines registered, and logins of the
// demo users with the role enabled, as the host and the modules log in; and a value as a test
// compares it, so that 1000 read back as 1000.0 is 1000.
#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <memory>
#include <string>

#include "database/database.h"
#include "db/session.h"
#include "support/demo_database.h"
#include "support/temp_dir.h"

// "NULL", a number in its shortest form ("499.9"), a text as it is, a date as "date 46374.5".
inline std::string shown(const db::Value& value) {
    if (value.isNull())
        return "NULL";
    if (value.isNumber() || value.kind() == db::ValueKind::Date) {
        char text[32];
        const char* end = std::to_chars(text, text + sizeof text, value.asReal()).ptr;
        return (value.isNumber() ? "" : "date ") + std::string(text, end - text);
    }
    return value.kind() == db::ValueKind::Text ? value.text() : "(blob)";
}

class DemoDatabaseTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { database::registerRoutines(); }

    std::unique_ptr<db::Session> loginAs(const std::string& user) {
        auto session = db::Session::login(path_, user, support::demoPassword());
        session->setRole(database::kUserRole, support::rolePassword());
        return session;
    }

    support::TempDir dir_;
    std::string path_ = support::freshDemoDatabase(dir_);
};
