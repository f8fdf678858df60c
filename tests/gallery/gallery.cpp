// Makes the picture gallery: runs the gallery tests of the suites that show windows, with
// ZV_GALLERY_DIR naming the folder they write their pictures into, then checks that every
// picture the list expects was written and is not blank (more than one colour below its title
// bar). scripts/gallery runs it into a folder of the user's; CTest into a temporary one.
//     zv_gallery build/bin /tmp/gallery tests/gallery/expected.txt
#include <spawn.h>
#include <sys/wait.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The suites whose tests named *Gallery* take the pictures.
const char* const kSuites[] = {"framework_tests",   "quintoral_2_tests",  "purchasing_tests",
                               "orderstatus_tests", "directorders_tests", "host_tests",
                               "bankslips_tests"};

bool RunSuite(const fs::path& binary) {
    std::vector<std::string> args = {binary.string(), "--gtest_filter=*Gallery*",
                                     "--gtest_brief=1"};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, binary.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        std::cerr << "cannot start " << binary << "\n";
        return false;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> ExpectedNames(const fs::path& list) {
    std::vector<std::string> names;
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#')
            names.push_back(line);
    }
    return names;
}

// Below the title bar and inside the frame, a window that painted something shows more than
// one colour; an empty or unpainted one shows one.
bool Blank(const QImage& picture) {
    std::set<QRgb> colours;
    const int w = picture.width(), h = picture.height();
    for (int y = 40; y < h - 10 && colours.size() < 2; y += 2) {
        for (int x = w / 10; x < 9 * w / 10 && colours.size() < 2; x += 2)
            colours.insert(picture.pixel(x, y));
    }
    return colours.size() < 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: zv_gallery BIN_DIR OUT_DIR EXPECTED_LIST\n";
        return 2;
    }
    const fs::path bin = argv[1], out = fs::absolute(argv[2]), list = argv[3];
    fs::create_directories(out);
    setenv("ZV_GALLERY_DIR", out.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    bool ok = true;
    for (const char* suite : kSuites) {
        if (!RunSuite(bin / suite)) {
            std::cerr << suite << ": its gallery tests failed\n";
            ok = false;
        }
    }
    const std::vector<std::string> names = ExpectedNames(list);
    for (const std::string& name : names) {
        const fs::path file = out / (name + ".png");
        const QImage picture(QString::fromStdString(file.string()));
        if (picture.isNull()) {
            std::cerr << "missing picture " << file << "\n";
            ok = false;
        } else if (Blank(picture)) {
            std::cerr << "blank picture " << file << "\n";
            ok = false;
        }
    }
    std::cout << names.size() << " pictures in " << out.string() << (ok ? "" : " (with faults)")
              << "\n";
    return ok ? 0 : 1;
}
