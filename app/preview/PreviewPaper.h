#pragma once

#include "paper/Diagnostic.h"
#include "paper/PrintedPages.h"
#include "paper/Profile.h"
#include "printer/PrintStream.h"

#include <QImage>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace morvanta {

// The paper of the stream the print command would send, made, read and
// drawn off the UI thread so that the editor never waits for it. Each
// result comes back on the UI thread as a signal; those of a print since
// replaced are dropped, and its work left undone where it can be.
class PreviewPaper : public QObject {
    Q_OBJECT

public:
    // The print as work for another thread, its lines already taken.
    using PrintWork = std::function<PrintPreview()>;

    explicit PreviewPaper(QObject* parent = nullptr);
    ~PreviewPaper() override;

    // A new print: made, its pages counted and its reports read; page
    // `page` is drawn as soon as its stream is made.
    void setPrint(PrintWork print, int page);
    void drawPage(int page);

    // 0 until the whole stream has been read.
    int pageCount() const { return pages_ ? pages_->pageCount() : 0; }
    bool read() const { return pages_ != nullptr; }
    // The printer's reports and the characters it lacks; nothing until the
    // whole stream has been read.
    const std::shared_ptr<const std::vector<paper::Diagnostic>>& reports() const { return reports_; }
    bool condensed() const { return profile_.condensed; }

signals:
    void pageDrawn(int page, const QImage& image);
    void paperRead();

private:
    // Runs `work` on `pool`, dropping the work queued there before it.
    void run(QThreadPool& pool, std::function<void()> work);
    // Hands `result` to the UI thread if the print is still the one the
    // work began on.
    void deliver(int generation, std::function<void()> result);
    bool replaced(int generation) const { return generation != generation_.load(); }
    void readPaper(int generation, const PrintWork& print);

    QThreadPool reading_;
    QThreadPool drawing_;
    std::atomic<int> generation_ = 0;
    // The page to draw once the stream is made.
    int wanted_ = 1;
    std::shared_ptr<const std::string> stream_;
    paper::Profile profile_;
    std::shared_ptr<const paper::PrintedPages> pages_;
    std::shared_ptr<const std::vector<paper::Diagnostic>> reports_;
};

}  // namespace morvanta
