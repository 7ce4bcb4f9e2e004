/*
 * Shows the preview's current page in a scroll area beside the list of reports, and keeps page,
 * zoom and chosen report in step as results arrive. A refresh hands a new print to the paper
 * object, which answers with a drawn page and, once all is read, with the page count and reports,
 * in either order. A drawn page goes to the view, and when the view has it on screen the chosen
 * report is marked. Three page numbers track this: the page wanted, the page given to the view and
 * the page on screen.
 */
#include "app/preview/PreviewWindow.h"

#include "app/preview/PageView.h"
#include "app/preview/ReportModel.h"
#include "paper/preview/PreviewFollowing.h"
#include "paper/preview/PreviewReports.h"
#include "paper/preview/PreviewZoom.h"
#include "ui/ProgramTexts.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace morvanta {
namespace {

QPushButton* button(const char* name, const char* caption, QWidget* parent) {
    auto* made = new QPushButton(QString::fromLatin1(caption), parent);
    made->setObjectName(QString::fromLatin1(name));
    // In a dialog push buttons are auto-default, and Enter would press one of them.
    made->setAutoDefault(false);
    return made;
}

}  // namespace

PreviewWindow::PreviewWindow(std::function<PreviewPaper::PrintWork()> source, std::function<void()> print, QWidget* parent)
    : QDialog(parent), source_(std::move(source)), print_(std::move(print)) {
    setObjectName(QStringLiteral("Preview1"));
    setWindowTitle(QString::fromLatin1(PreviewCaption));
    setModal(false);
    resize(900, 700);
    // Makes `view_`, which the last connection below needs.
    buildWindow();
    editorPause_.setSingleShot(true);
    editorPause_.setInterval(paper::EditorPauseMs);
    connect(&editorPause_, &QTimer::timeout, this, &PreviewWindow::refresh);
    connect(&paper_, &PreviewPaper::pageDrawn, this, &PreviewWindow::pageDrawn);
    connect(&paper_, &PreviewPaper::paperRead, this, &PreviewWindow::paperRead);
    connect(view_, &PageView::pictureShown, this, &PreviewWindow::pictureShown);
}

void PreviewWindow::buildWindow() {
    previous_ = button("PreviousPage", PreviousPageCaption, this);
    next_ = button("NextPage", NextPageCaption, this);
    position_ = new QLabel(this);
    position_->setObjectName(QStringLiteral("PagePosition"));
    auto* width = button("FitWidth", FitWidthCaption, this);
    auto* page = button("FitPage", FitPageCaption, this);
    auto* actual = button("ActualSize", ActualSizeCaption, this);
    auto* print = button("PreviewPrint", PreviewPrintCaption, this);
    auto* close = button("PreviewClose", PreviewCloseCaption, this);
    connect(previous_, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(width, &QPushButton::clicked, this, &PreviewWindow::fitWidth);
    connect(page, &QPushButton::clicked, this, &PreviewWindow::fitPage);
    connect(actual, &QPushButton::clicked, this, &PreviewWindow::actualSize);
    connect(print, &QPushButton::clicked, this, [this] { print_(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* bar = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{previous_, position_, next_}) {
        bar->addWidget(widget);
    }
    bar->addStretch();
    for (QWidget* widget : std::initializer_list<QWidget*>{width, page, actual, print, close}) {
        bar->addWidget(widget);
    }

    view_ = new PageView;
    scroll_ = new QScrollArea;
    scroll_->setObjectName(QStringLiteral("PageScroll"));
    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    // The viewport gets wheel and resize events first, so the filter can zoom before the area
    // scrolls.
    scroll_->viewport()->installEventFilter(this);
    reportModel_ = new ReportModel(this);
    reports_ = new QListView;
    reports_->setObjectName(QStringLiteral("PaperReports"));
    // Rows of one height are laid out without asking each for its text.
    reports_->setUniformItemSizes(true);
    reports_->setModel(reportModel_);
    // Must follow setModel, which gives the list a new selection model.
    connect(reports_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { reportChosen(current.row()); });
    auto* splitter = new QSplitter;
    splitter->addWidget(scroll_);
    splitter->addWidget(reports_);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({650, 250});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(splitter, 1);

    auto shortcut = [this](const QKeySequence& keys, auto action) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence(Qt::Key_PageDown), [this] { showPage(page_ + 1); });
    shortcut(QKeySequence(Qt::Key_PageUp), [this] { showPage(page_ - 1); });
    shortcut(QKeySequence::ZoomIn, &PreviewWindow::zoomIn);
    // Lets Ctrl and the key with = zoom in without Shift.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), &PreviewWindow::zoomIn);
    shortcut(QKeySequence::ZoomOut, &PreviewWindow::zoomOut);
    showPosition();
}

// The window is shown first because refresh does nothing while it is hidden.
void PreviewWindow::showPreview() {
    show();
    raise();
    activateWindow();
    refresh();
}

void PreviewWindow::editorChanged() {
    if (isVisible()) {
        // Starting a running timer begins its interval again, so a run of changes ends in one
        // refresh.
        editorPause_.start();
    }
}

// Stopping the timer keeps a pending pause from reading the same text twice. The list is emptied
// at once, while the view keeps its old picture until the new page is drawn.
void PreviewWindow::refresh() {
    editorPause_.stop();
    if (!isVisible()) {
        return;
    }
    paper_.setPrint(source_(), page_);
    reportModel_->setReports(nullptr);
    showPosition();
}

// Until the count is known any page from 1 up is accepted, and paperRead brings it back if it is
// too high: page 7 of what proves to be 5 becomes 5.
void PreviewWindow::showPage(int page) {
    const int count = paper_.pageCount();
    if (page < 1 || (paper_.read() && page > count)) {
        return;
    }
    page_ = page;
    paper_.drawPage(page_);
    showPosition();
}

// A picture of a page since left is ignored. The marks are empty if the reports are not read yet;
// paperRead adds them later. The zoom comes after the image because a fit depends on its size.
void PreviewWindow::pageDrawn(int page, const QImage& image) {
    if (page != page_) {
        return;
    }
    drawnPage_ = page;
    view_->show(image, marksOn(page));
    applyZoom();
}

// The view clears its choice with each new picture, so the chosen report is marked again here.
void PreviewWindow::pictureShown() {
    shownPage_ = drawnPage_;
    markChosen();
    emit shown();
}

// The print may have fewer pages than the one before. With none, the view is emptied and
// `drawnPage_` goes to 0; past the end, the last page is drawn instead.
void PreviewWindow::paperRead() {
    const int count = paper_.pageCount();
    if (count == 0) {
        page_ = 1;
        drawnPage_ = 0;
        view_->show(QImage(), {});
    } else if (page_ > count) {
        page_ = count;
        paper_.drawPage(page_);
    } else if (drawnPage_ == page_) {
        // The page was drawn before its reports were known.
        view_->setMarks(marksOn(page_));
    }
    reportModel_->setReports(paper_.reports());
    showPosition();
    emit shown();
}

// A report on another page only starts the drawing of that page; pictureShown marks it once it is
// on screen. Without a valid row the choice is cleared.
void PreviewWindow::reportChosen(int row) {
    const std::vector<paper::Diagnostic>* reports = reportModel_->reports();
    if (!reports || row < 0 || static_cast<std::size_t>(row) >= reports->size()) {
        view_->choose(-1);
        return;
    }
    const int page = (*reports)[static_cast<std::size_t>(row)].page;
    if (page != page_) {
        showPage(page);
    } else {
        markChosen();
    }
}

void PreviewWindow::markChosen() {
    const std::vector<paper::Diagnostic>* reports = reportModel_->reports();
    const int row = reports_->currentIndex().row();
    if (!reports || row < 0) {
        view_->choose(-1);
        return;
    }
    const auto marks = paper::pageMarks(*reports, shownPage_, paper_.condensed());
    // A row of the list is the report's index. The mark's position on the page is what the view
    // needs, as marksOn gives it the marks in the same order: if row 12 is the third mark, 2 is
    // chosen.
    const auto mark = std::ranges::find(marks, static_cast<std::size_t>(row), &paper::PageMark::report);
    if (mark == marks.end()) {
        view_->choose(-1);
        return;
    }
    view_->choose(static_cast<int>(mark - marks.begin()));
    // The area is in image pixels and the scroll area works in scaled ones: x 400 at zoom 0.5 is
    // 200.
    scroll_->ensureVisible(static_cast<int>(mark->area.x * scale_), static_cast<int>(mark->area.y * scale_), 50, 50);
}

std::vector<QRect> PreviewWindow::marksOn(int page) const {
    std::vector<QRect> marks;
    if (const auto& reports = paper_.reports()) {
        for (const paper::PageMark& mark : paper::pageMarks(*reports, page, paper_.condensed())) {
            marks.emplace_back(mark.area.x, mark.area.y, mark.area.width, mark.area.height);
        }
    }
    return marks;
}

void PreviewWindow::showPosition() {
    const int count = paper_.pageCount();
    if (paper_.read() && count == 0) {
        position_->setText(QString::fromLatin1(PreviewNoPages));
    } else {
        position_->setText(QString::fromStdString(previewPageText(page_, count)));
    }
    previous_->setEnabled(page_ > 1);
    // While the paper is being read the last page is unknown, so going forward stays possible.
    next_->setEnabled(!paper_.read() || page_ < count);
}

const QImage& PreviewWindow::pageImage() const { return view_->image(); }

QStringList PreviewWindow::reportTexts() const {
    QStringList texts;
    if (const std::vector<paper::Diagnostic>* reports = reportModel_->reports()) {
        for (const paper::Diagnostic& report : *reports) {
            texts << QString::fromStdString(paper::describe(report));
        }
    }
    return texts;
}

double PreviewWindow::scale() const { return scale_; }

void PreviewWindow::zoomIn() { zoomBy(1); }

void PreviewWindow::zoomOut() { zoomBy(-1); }

// Ends any fit, or the next resize or drawn page would undo the step.
void PreviewWindow::zoomBy(int steps) {
    fit_ = paper::Fit::none;
    scale_ = paper::zoomedBy(scale_, steps);
    applyZoom();
}

void PreviewWindow::fitWidth() {
    fit_ = paper::Fit::width;
    applyZoom();
}

void PreviewWindow::fitPage() {
    fit_ = paper::Fit::page;
    applyZoom();
}

void PreviewWindow::actualSize() {
    fit_ = paper::Fit::none;
    scale_ = 1.0;
    applyZoom();
}

// Works out a fit anew from the image and the room; with no image or no fit `scale_` stays as it
// is. The room is measured as if no scroll bars were showing, so their coming and going does not
// change the result. Fitting the width leaves space for the vertical bar: 650 pixels with a bar of
// 16 give 634.
void PreviewWindow::applyZoom() {
    const QImage& image = view_->image();
    if (!image.isNull() && fit_ != paper::Fit::none) {
        const QSize room = scroll_->maximumViewportSize();
        const int barWidth = scroll_->verticalScrollBar()->sizeHint().width();
        scale_ = fit_ == paper::Fit::width
                     ? paper::fitWidthZoom(room.width() - barWidth, image.width())
                     : paper::fitPageZoom(room.width(), room.height(), image.width(), image.height());
    }
    view_->setScale(scale_);
}

// Ctrl with the wheel zooms one step by direction, however large the turn, and is consumed so that
// the page does not scroll too. A resize fits the page again and is then passed on.
bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_->viewport()) {
        if (event->type() == QEvent::Wheel) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            if (wheel->modifiers() & Qt::ControlModifier) {
                if (wheel->angleDelta().y() != 0) {
                    zoomBy(wheel->angleDelta().y() > 0 ? 1 : -1);
                }
                return true;
            }
        } else if (event->type() == QEvent::Resize && fit_ != paper::Fit::none) {
            applyZoom();
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace morvanta
