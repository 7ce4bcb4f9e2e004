/*
 * Builds the fixed list of documents and the file names of their print streams. Names and bytes
 * come out the same on each run, which lets streams made by separate programs be paired by name.
 */
#include "support/SharedDocuments.h"

#include "support/PolishTexts.h"

#include "bench/PolishDocument.h"

namespace morvanta::test {

std::vector<SharedDocument> sharedDocuments() {
    std::vector<SharedDocument> documents = {
        {"ends-in-a-line-break", "\xA3\xF3" "d\x9F\r\n"},
        {"empty-lines", "\r\n\r\n\r\n"},
        {"blanks-past-the-edge", std::string(79, 'a') + "      b" + std::string(136, ' ') + "c"},
        {"tabs-past-the-edge", std::string(78, 'a') + "\t\tb " + std::string(130, 'c') + "\t\t\td"},
        {"compound-at-the-edge", std::string(70, 'a') + " bia\xB3o-czerwony 12-13 " + std::string(120, 'b') + " x-y"},
        {"word-as-wide-as-the-line", std::string(80, 'a') + " " + std::string(136, 'b') + " " + std::string(137, 'c')},
        {"benchmark-text", bench::polishDocument(1024 * 1024)},
    };
    for (unsigned seed = 1; seed <= 200; ++seed) {
        // The seed is both name and content: seed 1 gives "generated-1", printed to
        // "generated-1-normal.prn" and "generated-1-condensed.prn".
        documents.push_back({"generated-" + std::to_string(seed), polishText(seed, 400)});
    }
    return documents;
}

std::string printStreamName(const std::string& document, bool condensed) {
    return document + (condensed ? "-condensed.prn" : "-normal.prn");
}

}  // namespace morvanta::test
