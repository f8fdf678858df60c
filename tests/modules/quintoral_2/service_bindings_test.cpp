// The module's registration of its service bindings at load reads the namespace settings from
// a file of its own in the settings folder, created with the documented defaults.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "modules/quintoral_2/service_bindings.h"
#include "services/soap/registries.h"
#include "support/scoped_environment.h"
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

// The shipper platform's four ports register in the module's own registries, in the order
// loads, NF-e, CT-e, MDF-e, each contract by the first port that reaches it.
TEST(ServiceBindings, TheShipperPortsRegisterInTheirOrder) {
    const support::TempDir config;
    const support::ScopedEnvironment home("XDG_CONFIG_HOME", config.path().string());
    quintoral_2::RegisterServiceBindings();
    std::string ports;
    for (const auto& port : soap::ModuleRegistries().interfaces.Interfaces()) {
        if (port.origin.starts_with("shipper_"))
            ports += port.origin + ":" + port.port->name() + " ";
    }
    std::map<std::string, int> firstDeclared;
    for (const auto& entry : soap::ModuleRegistries().types.Entries()) {
        if (entry.origin.starts_with("shipper_"))
            ++firstDeclared[entry.origin];
    }
    quintoral_2::FinaliseServiceBindings();
    EXPECT_EQ(ports, "shipper_loads:ICargas shipper_nfe:INFe shipper_cte:ICTe shipper_mdfe:IMDFe ");
    EXPECT_EQ(firstDeclared, (std::map<std::string, int>{{"shipper_loads", 648},
                                                         {"shipper_nfe", 39},
                                                         {"shipper_cte", 92},
                                                         {"shipper_mdfe", 25}}));
}

}  // namespace
