// A picture cropped and blurred off the UI thread, once for all who show it at the same size. It lasts as
// long as one of them holds it.
#pragma once

#include <QImage>
#include <QObject>

#include <memory>

class BlurredPicture : public QObject
{
    Q_OBJECT

public:
    [[nodiscard]] static std::shared_ptr<BlurredPicture> of(const QImage& picture, QSize size, int radius);

    /// Null until `ready`, and for a null picture.
    [[nodiscard]] QImage result() const { return _result; }

signals:
    void ready();

private:
    QImage _result;
};
