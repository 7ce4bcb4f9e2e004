#pragma once

#include <string>
#include <vector>

namespace morvanta::test {

// The documents that both programs print, each in both pitches, so that
// their print streams can be held against each other byte for byte: edge
// cases of the screen-line rule, 200 generated Polish texts, and the
// benchmark's 1 MiB text. The Linux suite leaves its streams in a folder,
// named by `printStreamName`, and the Windows suite holds the real Windows
// program's prints against them.
struct SharedDocument {
    std::string name;
    std::string bytes;
};
std::vector<SharedDocument> sharedDocuments();

std::string printStreamName(const std::string& document, bool condensed);

// The settings both programs print them with.
inline constexpr char SharedLayout[] = "col_nr=80\r\ncol_cn=136\r\nrow_nr=60\r\nrow_cn=60\r\npix_pc=7\r\n";

}  // namespace morvanta::test
