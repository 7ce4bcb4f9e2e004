#pragma once

#include "paper/Diagnostic.h"
#include "paper/PrintedPages.h"
#include "paper/Profile.h"
#include "printer/PrintStream.h"

#include <QImage>
#include <QObject>
#include <QThreadPool>

#include <memory>
#include <string>
#include <vector>

namespace morvanta {

// The paper of the stream the print command would send, read and drawn off
// the UI thread so that the editor never waits for it. Each result comes
// back on the UI thread as a signal; those of a stream since replaced are
// dropped.
class PreviewPaper : public QObject {
    Q_OBJECT

public:
    explicit PreviewPaper(QObject* parent = nullptr);
    ~PreviewPaper() override;

    // A new print: its pages are counted and its reports read, and page
    // `page` is drawn first.
    void setPrint(PrintPreview print, int page);
    void drawPage(int page);

    // 0 until the whole stream has been read.
    int pageCount() const { return pages_ ? pages_->pageCount() : 0; }
    bool read() const { return pages_ != nullptr; }
    // The printer's reports and the characters it lacks, by page and line.
    const std::vector<paper::Diagnostic>& reports() const { return reports_; }
    bool condensed() const { return profile_.condensed; }

signals:
    void pageDrawn(int page, const QImage& image);
    void paperRead();

private:
    // Runs `work` on `pool`, dropping the work queued there before it.
    void run(QThreadPool& pool, std::function<void()> work);
    // Hands `result` to the UI thread if the stream is still the one the
    // work began on.
    void deliver(int generation, std::function<void()> result);

    QThreadPool reading_;
    QThreadPool drawing_;
    int generation_ = 0;
    std::shared_ptr<const std::string> stream_;
    paper::Profile profile_;
    std::shared_ptr<const paper::PrintedPages> pages_;
    std::vector<LackingPlace> lacking_;
    std::vector<paper::Diagnostic> reports_;
};

}  // namespace morvanta
