#pragma once

#include <string>

namespace morvanta {

// What a printer command's progress window reports back to the command.
// Both run on the UI thread.
class JobEvents {
public:
    // The window is up, or wake() was called: the command asks its pending
    // question, shows its progress, and closes the window once it ended.
    virtual void serve() = 0;
    // Cancel, Escape or the window's close box.
    virtual void cancel() = 0;

protected:
    ~JobEvents() = default;
};

// The modal window "Drukowanie... / Printing..." with a line of progress and
// a Cancel button, shown while a printer command sends its bytes on a thread
// of its own. Every call but wake() comes on the UI thread.
class JobWindow {
public:
    virtual ~JobWindow() = default;

    // Shows the window, modal over the main window, and runs the messages
    // until closeProgress(); calls events.serve() once the window is up, and
    // once soon after each wake().
    virtual void runProgress(JobEvents& events) = 0;
    // From the command's thread: something waits for serve().
    virtual void wake() = 0;
    virtual void showProgress(const std::string& text) = 0;
    virtual void closeProgress() = 0;

    // "Drukarka nie odpowiada/ Printer not responding" over the progress
    // window: true for Retry; Cancel, Escape and the close box answer false.
    virtual bool askRetryStalled() = 0;
};

}  // namespace morvanta
