/*
 * Paints one image at a chosen zoom with outlines over it. Two sheets are kept, the one given last
 * and the one on screen, and a new image or scale passes from the first to the second through a
 * single worker thread. The worker makes the screen image from its own copies, and a queued call
 * brings it back to the UI thread, which drops it if a newer request was made meanwhile. Until
 * then painting stretches the picture at hand.
 */
#include "app/preview/PageView.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace morvanta {

PageView::PageView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PageView"));
    scaler_.setMaxThreadCount(1);
}

// The scaling still running holds `this`: it must end first.
PageView::~PageView() {
    scaler_.clear();
    scaler_.waitForDone();
}

void PageView::show(QImage image, std::vector<QRect> marks) {
    given_ = {std::move(image), std::move(marks)};
    chosen_ = -1;
    resizeToImage();
    scaleLater();
}

// Marks show at once when the picture on screen is the one given last; otherwise they wait in
// `given_` until its scaled image arrives.
void PageView::setMarks(std::vector<QRect> marks) {
    if (onScreen_.image.cacheKey() == given_.image.cacheKey()) {
        onScreen_.marks = marks;
    }
    given_.marks = std::move(marks);
    update();
}

void PageView::choose(int mark) {
    chosen_ = mark;
    update();
}

void PageView::setScale(double scale) {
    scale_ = scale;
    resizeToImage();
    update();
    scaleLater();
}

// Rounds as scaleNow does, so up to scale 1 the widget and the screen image are the same size:
// 1001 pixels at 0.5 make 501 in both.
void PageView::resizeToImage() {
    setFixedSize(static_cast<int>(std::lround(given_.image.width() * scale_)),
                 static_cast<int>(std::lround(given_.image.height() * scale_)));
}

void PageView::scaleLater() {
    if (!scaling_) {
        scaling_ = true;
        QMetaObject::invokeMethod(this, &PageView::scaleNow, Qt::QueuedConnection);
    }
}

void PageView::scaleNow() {
    scaling_ = false;
    const int request = ++request_;
    const double scale = std::min(scale_, 1.0);
    // Only work not yet begun is dropped here; a scaling already running finishes, and its old
    // request number turns the result away.
    scaler_.clear();
    scaler_.start([this, request, scale, sheet = given_] {
        // Shrunk by averaging, so that every dot shows at any size; whole
        // dots are not smoothed at all.
        QImage screen = scale < 1.0 ? sheet.image.scaled(static_cast<int>(std::lround(sheet.image.width() * scale)),
                                                         static_cast<int>(std::lround(sheet.image.height() * scale)),
                                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    : sheet.image.convertToFormat(QImage::Format_RGB32);
        QMetaObject::invokeMethod(
            this,
            [this, request, scale, sheet, screen = std::move(screen)] {
                if (request != request_) {
                    return;
                }
                onScreen_ = sheet;
                // Marks set meanwhile belong to this picture.
                if (given_.image.cacheKey() == sheet.image.cacheKey()) {
                    onScreen_.marks = given_.marks;
                }
                screenImage_ = screen;
                screenScale_ = scale;
                update();
                emit pictureShown();
            },
            Qt::QueuedConnection);
    });
}

void PageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.fillRect(exposed, Qt::white);
    if (screenImage_.isNull()) {
        return;
    }
    if (screenScale_ == std::min(scale_, 1.0) && scale_ <= 1.0) {
        painter.drawImage(exposed.topLeft(), screenImage_, exposed);
    } else {
        // Zoomed past whole dots, or a zoom not yet scaled for: the picture
        // at hand, stretched.
        painter.save();
        // At zoom 2 the whole-dot image, at `screenScale_` 1, is stretched by 2; at zoom 0.5 a
        // picture scaled for 0.25 is too, until the right one arrives.
        painter.scale(scale_ / screenScale_, scale_ / screenScale_);
        painter.drawImage(QPoint(0, 0), screenImage_);
        painter.restore();
    }
    // Marks are in image pixels, so widths are divided by the zoom: at 0.5 a chosen pen of 4 comes
    // out 2 pixels wide.
    painter.scale(scale_, scale_);
    for (std::size_t i = 0; i < onScreen_.marks.size(); ++i) {
        const bool chosen = static_cast<int>(i) == chosen_;
        QPen pen(chosen ? QColor(220, 0, 0) : QColor(240, 120, 0));
        // The same width on screen at any zoom, and clear of the character
        // it marks, which must stay readable.
        pen.setWidthF((chosen ? 2.0 : 1.0) / scale_);
        painter.setPen(pen);
        painter.setBrush(chosen ? QBrush(QColor(255, 0, 0, 40)) : QBrush(Qt::NoBrush));
        const double clear = 2.0 / scale_;
        painter.drawRect(QRectF(onScreen_.marks[i]).adjusted(-clear, -clear, clear, clear));
    }
}

}  // namespace morvanta
