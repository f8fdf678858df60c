// A fresh demo database per test, with the stored routines registered, and logins of the
// demo users.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "database/database.h"
#include "db/session.h"
#include "support/demo_database.h"
#include "support/temp_dir.h"

class DemoDatabaseTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { database::registerRoutines(); }

    std::unique_ptr<db::Session> loginAs(const std::string& user) {
        return db::Session::login(path_, user, support::demoPassword());
    }

    support::TempDir dir_;
    std::string path_ = support::freshDemoDatabase(dir_);
};
