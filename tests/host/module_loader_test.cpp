// The host's module loader against a module of the host protocol: exports resolved, the
// session rows handed over through the shared session and deleted by the module, window
// calls with their modal flag, LibExit, and a clear error for what is missing.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "db/session.h"
#include "host/module_loader.h"
#include "support/demo_database.h"
#include "support/temp_dir.h"

namespace host {
namespace {

ModuleProfile fakeProfile() {
    return {"Fake",
            ZV_FAKE_MODULE_FILE,
            ConnectionKind::SessionHandle,
            false,
            {{"Ex_F_Teste", "Teste"}}};
}

std::string fakeLog() {
    void* handle = dlopen((std::string(ZV_FAKE_MODULE_DIR) + "/" + ZV_FAKE_MODULE_FILE).c_str(),
                          RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return "(not loaded)";
    auto log = reinterpret_cast<const char* (*)()>(dlsym(handle, "fake_log"));
    std::string text = log ? log() : "(no log)";
    dlclose(handle);
    return text;
}

TEST(ModuleLoader, HandsTheSessionOverAndCallsTheExportsInOrder) {
    support::TempDir dir;
    auto session = db::Session::openAsOwner(support::freshDemoDatabase(dir));
    ModuleProfile profile = fakeProfile();
    LoadedModule module(profile, ZV_FAKE_MODULE_DIR);
    EXPECT_EQ(module.state(), ModuleState::Loaded);

    SessionParameters parameters{"/data/demo.db", "DEMO", "segredo", "1", "2"};
    module.attach(*session, parameters);
    EXPECT_EQ(module.state(), ModuleState::Attached);
    module.showWindow("Ex_F_Teste", true);
    module.showWindow("Ex_F_Teste", false);
    module.finish();
    EXPECT_EQ(module.state(), ModuleState::Finalised);

    EXPECT_EQ(fakeLog(),
              "DBSync;*BDE*SERVER NAME=/data/demo.db;*BDE*USER NAME=DEMO;*BDE*PASSWORD=segredo;"
              "*BDE*DEFAULT COMPANY=1;*BDE*LANGUAGE=2;Ex_F_Teste(modal);Ex_F_Teste(modeless);"
              "LibExit;");
    EXPECT_EQ(session->queryValue("SELECT COUNT(*) FROM ZEVRA.ZEVRA_SESSION"), db::Value(0));
}

TEST(ModuleLoader, NamesWhatIsMissing) {
    ModuleProfile missingFile{"Nada", "libNada.so", ConnectionKind::SessionHandle, false, {}};
    try {
        LoadedModule module(missingFile, ZV_FAKE_MODULE_DIR);
        FAIL();
    } catch (const ModuleError& e) {
        EXPECT_NE(std::string(e.what()).find("libNada.so not found"), std::string::npos);
    }
    ModuleProfile missingExport = fakeProfile();
    missingExport.windows.push_back({"Ex_F_Inexistente", "?"});
    try {
        LoadedModule module(missingExport, ZV_FAKE_MODULE_DIR);
        FAIL();
    } catch (const ModuleError& e) {
        EXPECT_NE(std::string(e.what()).find("export Ex_F_Inexistente not found"),
                  std::string::npos);
    }
}

TEST(ModuleLoader, AWindowBeforeDBSyncIsRefused) {
    ModuleProfile profile = fakeProfile();
    LoadedModule module(profile, ZV_FAKE_MODULE_DIR);
    EXPECT_THROW(module.showWindow("Ex_F_Teste", true), ModuleError);
}

}  // namespace
}  // namespace host
