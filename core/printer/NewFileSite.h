#pragma once

#include <string>

namespace morvanta {

// Where opening a name that does not exist yet with O_CREAT would make the
// file: the folder part with every link and ".." followed, and a link the
// name ends in followed to its target (open makes a dangling link's target).
struct NewFileSite {
    // The real path of the new file; where the folder part leads nowhere, as
    // near to it as the existing part of the name tells.
    std::string path;
    // The errno of a name under which no file can be made, else 0.
    int error = 0;
};

NewFileSite newFileSite(const std::string& name);

// Only the system makes files under /dev: a printer that is not there must
// never become a plain file there that takes the print unseen. Judged by
// the file system the path's folder lies on, so that /dev mounted a second
// time elsewhere counts too.
bool isUnderDev(const std::string& realPath);

}  // namespace morvanta
