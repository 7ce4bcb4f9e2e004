#pragma once

#include "app/preview/PreviewPaper.h"
#include "paper/preview/PreviewZoom.h"

#include <QDialog>
#include <QImage>
#include <QTimer>

#include <functional>
#include <string>

class QLabel;
class QListView;
class QPushButton;
class QScrollArea;

namespace morvanta {

class PageView;
class ReportModel;

// The pages as the printer will put them on paper, a page at a time, with
// the printer's reports beside them and marked on them. It follows the
// editor while it is open and leaves it as it was when it closes.
class PreviewWindow : public QDialog {
    Q_OBJECT

public:
    // `source` is asked whenever the print may have changed, on the UI
    // thread, for the work that makes it, which runs on another;
    // `print` runs the menu's Print command.
    PreviewWindow(std::function<PreviewPaper::PrintWork()> source, std::function<void()> print, QWidget* parent);

    // Shows the window, read afresh.
    void showPreview();
    // The editor changed: read afresh once it has been left alone a moment,
    // so that typing never waits for the paper.
    void editorChanged();
    // The pitch changed: read afresh now.
    void refresh();

    void showPage(int page);
    void zoomIn();
    void zoomOut();
    void fitWidth();
    void fitPage();
    void actualSize();

    int pageNumber() const { return page_; }
    // The page whose picture is on screen, 0 before any.
    int shownPageNumber() const { return shownPage_; }
    // 0 until every page has been read.
    int pageCount() const { return paper_.pageCount(); }
    // The page last drawn, as the printer's picture has it.
    const QImage& pageImage() const;
    // The reports as listed, "page P line L column C: text".
    QStringList reportTexts() const;
    double scale() const;

signals:
    // A page has been drawn and shown, or the pages have all been read.
    void shown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void pageDrawn(int page, const QImage& image);
    void pictureShown();
    void paperRead();
    void reportChosen(int row);
    // Outlines the chosen report more strongly where its page is on screen.
    void markChosen();
    std::vector<QRect> marksOn(int page) const;
    void showPosition();
    void applyZoom();
    void zoomBy(int steps);

    std::function<PreviewPaper::PrintWork()> source_;
    std::function<void()> print_;
    PreviewPaper paper_;
    QTimer editorPause_;
    int page_ = 1;
    // The page given to the view, and the page it has on screen.
    int drawnPage_ = 0;
    int shownPage_ = 0;
    paper::Fit fit_ = paper::Fit::width;
    double scale_ = 1.0;

    QPushButton* previous_;
    QPushButton* next_;
    QLabel* position_;
    QScrollArea* scroll_;
    PageView* view_;
    QListView* reports_;
    ReportModel* reportModel_;
};

}  // namespace morvanta
