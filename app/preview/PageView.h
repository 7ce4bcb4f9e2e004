#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <vector>

namespace morvanta {

// One sheet, scaled, with the places the printer reported marked on it.
class PageView : public QWidget {
    Q_OBJECT

public:
    explicit PageView(QWidget* parent = nullptr);

    // `marks` in the image's pixels; `chosen` is drawn stronger, -1 for none.
    void show(QImage image, std::vector<QRect> marks);
    void choose(int mark);
    void setScale(double scale);
    double scale() const { return scale_; }
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void resizeToImage();

    QImage image_;
    std::vector<QRect> marks_;
    int chosen_ = -1;
    double scale_ = 1.0;
};

}  // namespace morvanta
