#include "program/PrinterJob.h"

#include "printer/PortWatch.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#ifdef __linux__
#include <sched.h>
#include <time.h>
#endif

namespace morvanta {
namespace {

// Ends a command the user cancelled; never leaves the job.
struct JobCancelled {};

// While a thread shares the process's table of open files, the system
// takes a reference to the file on every write call, and a print makes
// hundreds of thousands. The command's thread opens and closes the route
// itself, so it works on a copy of the table of its own; what the window
// closes meanwhile stays open in that copy until the command ends.
void keepOwnDescriptors() {
#ifdef __linux__
    // Without it the print is only slower.
    ::unshare(CLONE_FILES);
#endif
}

// The progress line changes at most this often, so that a fast printer
// spends its time on bytes rather than on the window.
constexpr std::chrono::milliseconds ProgressInterval{100};

// The time for the progress line, read for every line sent. The system's
// coarse clock, exact to a few milliseconds, costs a seventh of the fine
// one, which a fast printer would feel.
std::chrono::nanoseconds progressClock() {
#ifdef __linux__
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
#else
    return std::chrono::steady_clock::now().time_since_epoch();
#endif
}

class PrinterJob final : public JobEvents, public PrinterUi, public PortWatch {
public:
    PrinterJob(JobWindow& window, PrinterUi& questions, PrinterPort& port, const std::vector<std::string>& lines,
               const PrinterCommand& command)
        : window_(window), questions_(questions), port_(port), lines_(lines), command_(command) {}
    PrinterJob(const PrinterJob&) = delete;
    PrinterJob& operator=(const PrinterJob&) = delete;
    ~PrinterJob() { stop(); }

    bool result() {
        stop();
        if (error_) {
            std::rethrow_exception(error_);
        }
        return !cancelled_;
    }

    void serve() override {
        if (!started_) {
            started_ = true;
            port_.setWatch(this);
            thread_ = std::thread([this] { run(); });
            return;
        }
        // A question's own message loop may call again; the outer call
        // looks once more when it is back.
        if (serving_) {
            again_ = true;
            return;
        }
        serving_ = true;
        do {
            again_ = false;
            answerQuestion();
            showProgress();
        } while (again_);
        serving_ = false;
        closeWhenEnded();
    }

    void cancel() override {
        cancelRequested_ = true;
        answered_.notify_all();
    }

    std::vector<std::string> displayLines() const override { return lines_; }
    PageAnswer askNextPage() override {
        return onUiThread<PageAnswer>([this] { return questions_.askNextPage(); });
    }
    bool askPrintAnyway(const std::string& question) override {
        return onUiThread<bool>([this, &question] { return questions_.askPrintAnyway(question); });
    }
    std::string inputBox(const std::string& caption, const std::string& prompt,
                         const std::string& initialText) override {
        return onUiThread<std::string>(
            [&, this] { return questions_.inputBox(caption, prompt, initialText); });
    }

    void check() override {
        if (cancelRequested_) {
            throw JobCancelled{};
        }
    }
    // A printer that waits still gets the line it waits on shown.
    void waited() override {
        if (progressPending_) {
            wakeForProgress();
        }
    }
    void stalled() override {
        if (!onUiThread<bool>([this] { return window_.askRetryStalled(); })) {
            throw JobCancelled{};
        }
    }
    void printing(int page, int line) override {
        progress_.store({page, line}, std::memory_order_relaxed);
        progressPending_ = true;
        wakeForProgress();
    }

private:
    struct Progress {
        int page = 0;
        int line = 0;
        bool operator==(const Progress&) const = default;
    };

    void wakeForProgress() {
        const std::chrono::nanoseconds now = progressClock();
        if (now - lastWake_ >= ProgressInterval) {
            lastWake_ = now;
            progressPending_ = false;
            window_.wake();
        }
    }

    void run() {
        keepOwnDescriptors();
        try {
            command_(port_, *this);
        } catch (const JobCancelled&) {
            cancelled_ = true;
        } catch (...) {
            error_ = std::current_exception();
        }
        // The route's descriptor is this thread's alone: it goes here, with
        // the thread, whatever the command left open.
        port_.release();
        {
            std::lock_guard lock(mutex_);
            ended_ = true;
        }
        window_.wake();
    }

    // Asks `question` on the UI thread and waits for its answer; a cancel
    // meanwhile ends the command.
    template <typename Answer>
    Answer onUiThread(const std::function<Answer()>& question) {
        std::optional<Answer> answer;
        std::exception_ptr failure;
        {
            std::lock_guard lock(mutex_);
            question_ = [&] {
                try {
                    answer = question();
                } catch (...) {
                    failure = std::current_exception();
                }
            };
        }
        window_.wake();
        std::unique_lock lock(mutex_);
        answered_.wait(lock, [this] { return !question_; });
        if (failure) {
            std::rethrow_exception(failure);
        }
        if (!answer) {
            throw JobCancelled{};
        }
        return *answer;
    }

    void answerQuestion() {
        std::function<void()> question;
        {
            std::lock_guard lock(mutex_);
            question = question_;
        }
        if (!question) {
            return;
        }
        if (!cancelRequested_) {
            question();
        }
        {
            std::lock_guard lock(mutex_);
            question_ = nullptr;
        }
        answered_.notify_all();
    }

    void showProgress() {
        const Progress progress = progress_.load(std::memory_order_relaxed);
        if (progress != shown_ && progress.page > 0) {
            shown_ = progress;
            window_.showProgress(progressText(progress.page, progress.line));
        }
    }

    void closeWhenEnded() {
        {
            std::lock_guard lock(mutex_);
            if (!ended_ || closed_) {
                return;
            }
            closed_ = true;
        }
        // The thread's last act was wake(); it is over before the window goes.
        thread_.join();
        window_.closeProgress();
    }

    // Ends the command's thread, cancelled if it still runs.
    void stop() {
        if (thread_.joinable()) {
            cancelRequested_ = true;
            {
                std::lock_guard lock(mutex_);
                question_ = nullptr;
            }
            answered_.notify_all();
            thread_.join();
        }
        port_.setWatch(nullptr);
    }

    JobWindow& window_;
    PrinterUi& questions_;
    PrinterPort& port_;
    const std::vector<std::string>& lines_;
    const PrinterCommand& command_;

    std::mutex mutex_;
    std::condition_variable answered_;
    std::function<void()> question_;
    // Set for every line, so without a lock.
    std::atomic<Progress> progress_;
    bool ended_ = false;
    bool closed_ = false;
    std::atomic<bool> cancelRequested_ = false;

    // The command's thread only.
    std::chrono::nanoseconds lastWake_{};
    bool progressPending_ = false;
    bool cancelled_ = false;
    std::exception_ptr error_;

    // The UI thread only.
    std::thread thread_;
    bool started_ = false;
    bool serving_ = false;
    bool again_ = false;
    Progress shown_;
};

}  // namespace

bool runPrinterJob(JobWindow& window, PrinterUi& questions, PrinterPort& port, const std::vector<std::string>& lines,
                   const PrinterCommand& command) {
    PrinterJob job(window, questions, port, lines, command);
    window.runProgress(job);
    return job.result();
}

std::string progressText(int page, int line) {
    const std::string numbers[] = {std::to_string(page), std::to_string(line)};
    return "Strona " + numbers[0] + ", wiersz " + numbers[1] + "/ Page " + numbers[0] + ", line " + numbers[1];
}

}  // namespace morvanta
