// A fresh demo database per test, with the stored routines registered, and logins of the
// demo users with the role enabled, as the host and the modules log in.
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
        auto session = db::Session::login(path_, user, support::demoPassword());
        session->setRole(database::kUserRole, support::rolePassword());
        return session;
    }

    support::TempDir dir_;
    std::string path_ = support::freshDemoDatabase(dir_);
};
