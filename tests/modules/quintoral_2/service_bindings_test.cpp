// The module's registration of its service bindings at load reads the namespace settings from
// a file of its own in the settings folder, created with the documented defaults.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "quintoral_2/service_bindings.h"
#include "support/temp_dir.h"

namespace {

TEST(ServiceBindings, RegisteringAtLoadCreatesTheSettingsFileWithItsDefaults) {
    const support::TempDir config;
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    const std::string kept = previous ? previous : "";
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    quintoral_2::RegisterServiceBindings();
    quintoral_2::FinaliseServiceBindings();
    if (previous)
        setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    std::ifstream file(config.path() / "zevra" /
                       (std::string(quintoral_2::kSoapSettingsName) + ".ini"));
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_NE(text.find("\ndotnet_service_namespace=http://tempuri.org/\n"), std::string::npos)
        << text;
}

}  // namespace
