// The registries that the module's registration step fills, made once for the census of the
// test process: the same catalogues and the same order as at load, registered into registries
// of their own with the default namespace settings (the module's pair may have seen a load and a
// LibExit of an earlier test already). A census counts binding by binding through each entry's
// origin.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "services/soap/registries.h"

namespace quintoral_2::testing {

class RegisteredBindings : public ::testing::Test {
  public:
    static const soap::Registries& Registries();
    // In the order of registration.
    static std::vector<soap::TInvokableClassRegistry::InterfaceEntry> PortsOf(
        std::string_view binding);
    static std::vector<soap::TRemotableTypeRegistry::TypeEntry> TypesOf(std::string_view binding);
    // The record registered under that name (a program-side name, "RetornoInsereSMP2").
    static const soap::RecordType& RecordNamed(std::string_view binding, std::string_view name);
    // The information a member finds on its contract or the contracts it extends, as text;
    // "none" when it finds none.
    static std::string MemberInfoOf(const soap::RecordType& contract, std::string_view member);
};

}  // namespace quintoral_2::testing
