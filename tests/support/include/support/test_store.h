// The store a test process runs its databases on: the embedded file, or, with
// ZV_TEST_STORE=server, databases of the run's shared PostgreSQL cluster in the folder that
// ZV_TEST_SERVER names (CTest's second registration of a suite sets both; the cluster is the
// run's fixture "server:start").
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.h"

namespace support {

bool onServer();

// The libpq URI of a database of the shared cluster, as its administrator.
std::string sharedServerUri(std::string_view database = "postgres");

// A new, empty database for the engine to make: on the file the path of `fileName` in `dir`;
// on the server the URI of a database of its own, dropped when `dir` goes.
std::string freshEmptyDatabase(const TempDir& dir, std::string_view fileName);

// A database of the shared cluster copied from today's template `templateName`, which `make`
// fills (given its URI) the first time a process asks for it on a day, under a lock that the
// other processes wait on; dropped when `dir` goes. Its URI.
std::string freshServerDatabase(const TempDir& dir, std::string_view templateName,
                                const std::function<void(const std::string& uri)>& make);

// The first column of a query's rows on the engine's dictionary of a database of the shared
// cluster (its URI), as text, NULL as empty: its tables named as the file names them
// ("SYS.COLUMNS").
std::vector<std::string> serverDictionaryColumn(const std::string& uri, const std::string& sql);

}  // namespace support
