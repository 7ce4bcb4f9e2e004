#include "app/preview/PageView.h"

#include <QPainter>

#include <cmath>
#include <utility>

namespace morvanta {

PageView::PageView(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("PageView")); }

void PageView::show(QImage image, std::vector<QRect> marks) {
    image_ = std::move(image);
    marks_ = std::move(marks);
    chosen_ = -1;
    resizeToImage();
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
}

void PageView::resizeToImage() {
    setFixedSize(static_cast<int>(std::lround(image_.width() * scale_)),
                 static_cast<int>(std::lround(image_.height() * scale_)));
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (image_.isNull()) {
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale_ < 1.0);
    painter.scale(scale_, scale_);
    painter.drawImage(QPoint(0, 0), image_);
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        const bool chosen = static_cast<int>(i) == chosen_;
        QPen pen(chosen ? QColor(220, 0, 0) : QColor(240, 120, 0));
        // The same width on screen at any zoom, and clear of the character
        // it marks, which must stay readable.
        pen.setWidthF((chosen ? 2.0 : 1.0) / scale_);
        painter.setPen(pen);
        painter.setBrush(chosen ? QBrush(QColor(255, 0, 0, 40)) : QBrush(Qt::NoBrush));
        const double clear = 2.0 / scale_;
        painter.drawRect(QRectF(marks_[i]).adjusted(-clear, -clear, clear, clear));
    }
}

}  // namespace morvanta
