#pragma once

#include <QImage>
#include <QRect>
#include <QThreadPool>
#include <QWidget>

#include <vector>

namespace morvanta {

// One sheet, scaled, with the places the printer reported marked on it.
// The sheet is scaled for the screen off the UI thread: until that is done
// the view goes on showing what it showed, so that a new picture costs the
// window no more than a paint of what it already has.
class PageView : public QWidget {
    Q_OBJECT

public:
    explicit PageView(QWidget* parent = nullptr);
    ~PageView() override;

    // `marks` in the image's pixels; `chosen` is drawn stronger, -1 for none.
    void show(QImage image, std::vector<QRect> marks);
    // New marks on the picture given last.
    void setMarks(std::vector<QRect> marks);
    void choose(int mark);
    void setScale(double scale);
    double scale() const { return scale_; }
    // The picture given last.
    const QImage& image() const { return given_.image; }

signals:
    // The picture given last is on screen, at the scale set last.
    void pictureShown();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Sheet {
        QImage image;
        std::vector<QRect> marks;
    };

    void resizeToImage();
    // Scales the picture given last for the screen, once for all the
    // changes made before the event loop comes back.
    void scaleLater();
    void scaleNow();

    Sheet given_;
    int chosen_ = -1;
    double scale_ = 1.0;
    // What the screen shows: a sheet, and its picture at `screenScale_`
    // (never above 1, where the screen's pixels are whole dots).
    Sheet onScreen_;
    QImage screenImage_;
    double screenScale_ = 0;
    bool scaling_ = false;
    int request_ = 0;
    QThreadPool scaler_;
};

}  // namespace morvanta
