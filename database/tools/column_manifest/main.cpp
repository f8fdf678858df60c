// zv_column_manifest: the build step that turns a column manifest into its table's DDL and
// its C++ header. Run by the build as
//   zv_column_manifest MANIFEST ORIGIN DDL_OUT HEADER_OUT
// where ORIGIN is the manifest's path below database/schema ("ZEVRA_MAT/x.columns"), named
// in the notices of the generated files. A refused manifest stops the build with its line.
#include <fstream>
#include <iostream>

#include "manifest.h"

namespace {

void write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out)
        throw manifest::ManifestError{path + ": cannot be written"};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: zv_column_manifest MANIFEST ORIGIN DDL_OUT HEADER_OUT\n";
        return 2;
    }
    try {
        manifest::Manifest m = manifest::readManifest(argv[1], argv[2]);
        write(argv[3], manifest::tableDdl(m));
        write(argv[4], manifest::columnHeader(m));
    } catch (const manifest::ManifestError& e) {
        std::cerr << e.message << "\n";
        return 1;
    }
    return 0;
}
