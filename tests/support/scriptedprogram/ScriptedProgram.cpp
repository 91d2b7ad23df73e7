// A program that does what its script says, for the tests of the process runner and the execute
// step: its first argument, or else the first line of the file beside it named as itself with
// ".do" (so that it can stand in for a program the execute step runs without arguments).
//   crash        ends abnormally (without a core file)
//   wait <ms>    waits that long, then ends with exit code 0
//   exit <code>  ends with that exit code
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    std::string script;
    if (argc > 1) {
        script = argv[1];
        for (int i = 2; i < argc; ++i)
            script += std::string(" ") + argv[i];
    } else {
        std::ifstream file(std::string(argv[0]) + ".do");
        std::getline(file, script);
    }
    std::istringstream words(script);
    std::string action;
    long value = 0;
    words >> action >> value;
    if (action == "crash") {
        const rlimit noCoreFile{0, 0};
        setrlimit(RLIMIT_CORE, &noCoreFile);
        std::abort();
    }
    if (action == "wait") {
        std::this_thread::sleep_for(std::chrono::milliseconds(value));
        return 0;
    }
    if (action == "exit") return int(value);
    return 3; // no script
}
