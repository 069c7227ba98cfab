// A pop-up that works out where its frame goes: beside the item it points at, and inside the stage.
#pragma once

#include "kit/base/PopupLayer.h"

class CalloutLayer : public PopupLayer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* origin MEMBER _origin NOTIFY wishChanged)
    Q_PROPERTY(QSizeF wantedSize MEMBER _wantedSize NOTIFY wishChanged)
    /// The widest frame that the stage has room for.
    Q_PROPERTY(qreal maximumWidth READ maximumWidth CONSTANT)
    Q_PROPERTY(QRectF frameRect MEMBER _frameRect NOTIFY placed)
    Q_PROPERTY(QString arrowImage MEMBER _arrowImage NOTIFY placed)
    Q_PROPERTY(QPointF arrowPosition MEMBER _arrowPosition NOTIFY placed)

public:
    explicit CalloutLayer(QQuickItem* parent = nullptr);

    [[nodiscard]] qreal maximumWidth() const;

signals:
    void wishChanged();
    void placed();

protected:
    void updatePolish() override;

private:
    QPointer<QQuickItem> _origin;
    QSizeF _wantedSize;
    QRectF _frameRect;
    QString _arrowImage;
    QPointF _arrowPosition;
};
