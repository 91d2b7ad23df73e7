// A program that does what its script says, for the tests of the process runner and the execute
// step: the first line of the file beside it named as itself with ".do" (so that it can stand in
// for a program the execute step runs), or else its arguments.
//   crash           ends abnormally (without a core file)
//   wait <ms>       waits that long, then ends with exit code 0
//   exit <code>     ends with that exit code
//   args <file>     (in the ".do" file) writes its arguments to the file, one a line, then
//                   ends with exit code 0
//   outlive <file>  writes its process id to the file, waits until the program that started it
//                   has ended, then adds "outlived" to the file and ends with exit code 0
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    std::string script;
    if (std::ifstream file(std::string(argv[0]) + ".do"); file) {
        std::getline(file, script);
    } else if (argc > 1) {
        script = argv[1];
        for (int i = 2; i < argc; ++i)
            script += std::string(" ") + argv[i];
    }
    std::istringstream words(script);
    std::string action, text;
    words >> action >> text;
    if (action == "crash") {
        const rlimit noCoreFile{0, 0};
        setrlimit(RLIMIT_CORE, &noCoreFile);
        std::abort();
    }
    if (action == "wait") {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atol(text.c_str())));
        return 0;
    }
    if (action == "exit") return std::atoi(text.c_str());
    if (action == "args") {
        std::ofstream out(text);
        for (int i = 1; i < argc; ++i)
            out << argv[i] << '\n';
        return 0;
    }
    if (action == "outlive") {
        const pid_t parent = getppid();
        std::ofstream(text) << getpid() << std::endl;
        while (getppid() == parent)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::ofstream(text, std::ios::app) << "outlived" << std::endl;
        return 0;
    }
    return 3; // no script
}
