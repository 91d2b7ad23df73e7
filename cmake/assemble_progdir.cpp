// Assembles the program folder in the build tree (run by the build after every link).
#include "frame/ProgramFolder.h"
#include "runtime/RuntimeError.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: assemble-progdir FOLDER\n");
        return 2;
    }
    try {
        ProgramFolder::assemble(QString::fromLocal8Bit(argv[1]));
    } catch (const RuntimeError& e) {
        std::fprintf(stderr, "assemble-progdir: %s\n", e.what());
        return 1;
    }
    return 0;
}
