// A schema manifest with one line more at its end, read as the build reads it: how a test
// shows what a field added to a manifest reaches.
#pragma once

#include <fstream>
#include <stdexcept>
#include <string>

#include "manifest.h"
#include "support/temp_dir.h"

// `origin` is the manifest's path below database/schema ("ZEVRA_MAT/processo_compra.columns").
inline manifest::Manifest manifestWithLine(support::TempDir& dir, const std::string& origin,
                                           const std::string& line) {
    const std::string path = dir.file(origin.substr(origin.find('/') + 1));
    {
        std::ifstream in(ZV_SCHEMA_DIR "/" + origin);
        if (!in)
            throw std::runtime_error(origin + ": cannot be read");
        std::ofstream out(path);
        out << in.rdbuf() << line << "\n";
    }
    return manifest::readManifest(path, origin);
}
