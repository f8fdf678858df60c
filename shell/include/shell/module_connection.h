// What the data modules of every module do with their connection: prepare a session that the
// connection opened itself, and switch the session's company. The steps after opening, in this
// order, each failing the open when it fails (the steps after it do not run):
//     the role ZEVRA_USER with the password of the module's settings file (never in a statement)
//     BEGIN ZEVRA.SET_NLS_PARAMETERS; END;
//     BEGIN ZEVRA.PKG_ZEVRA.SET_EMPRESA(:empresa); END;   "DEFAULT COMPANY" of the connection's
//                                                         parameters: "12" is 12; missing or
//                                                         "abc" the module's default company
#pragma once

#include <string>

#include "data/database.h"

namespace shell {

// The after-connect steps above; moduleName names the settings file.
void PrepareOwnSession(data::TDatabase& connection, const std::string& moduleName);

// Makes the company the session's current one (ZEVRA.PKG_ZEVRA.SET_EMPRESA, bound as a float).
void SetEmpresa(data::TDatabase& connection, double empresa);

}  // namespace shell
