// made-packages FOLDER: writes the packages made for the findings on real files into the folder, for
// the fuzz corpus and the tests that run programs on files.
#include "tests/support/MadePackages.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: made-packages FOLDER\n";
        return 1;
    }
    try {
        made::writeMadePackages(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "made-packages: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
