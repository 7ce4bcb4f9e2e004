// Saves a document as the program does, with the calls of the save watched
// (SystemCallProbe.h):
//   save_probe DOCUMENT NEW_TEXT_FILE [--stop-at N] [--within] [--trace FILE]
// Exits 0 when the save ran to its end, 1 with the error's text on standard
// output when it failed, 2 for wrong arguments; killed at the call to stop
// at.
#include "SystemCallProbe.h"

#include "documents/DocumentError.h"
#include "documents/DocumentFile.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        return 2;
    }
    std::ifstream input(argv[2], std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    morvanta::test::probe::Settings settings;
    for (int i = 3; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--stop-at" && i + 1 < argc) {
            settings.stopAt = std::atoi(argv[++i]);
        } else if (option == "--within") {
            settings.within = true;
        } else if (option == "--trace" && i + 1 < argc) {
            settings.traceFd = ::open(argv[++i], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        } else {
            return 2;
        }
    }
    morvanta::test::probe::watch(settings);
    try {
        morvanta::writeDocumentFile(argv[1], text);
    } catch (const morvanta::DocumentError& error) {
        morvanta::test::probe::stopWatching();
        std::fputs(error.what(), stdout);
        return 1;
    }
    morvanta::test::probe::stopWatching();
    return 0;
}
