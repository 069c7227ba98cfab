#include "kit/base/RoundedBox.h"

#include <QPainter>

namespace {

/// A larger box is drawn at fewer pixels and scaled as it is shown: its edges soften a little, but don't
/// step.
constexpr qreal MOST_BOX_PIXELS = 2048 * 2048;

} // namespace

RoundedBox::RoundedBox(QQuickItem* parent) : DrawnItem(parent) {}

QSGNode* RoundedBox::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/)
{
    delete old;
    QSizeF pixels = shownPixels(*this);
    const bool outlined = _outlineWidth > 0 && _outlineColor.alpha() > 0;
    if (pixels.isEmpty() || (_color.alpha() == 0 && !outlined))
        return nullptr;
    if (const qreal area = pixels.width() * pixels.height(); area > MOST_BOX_PIXELS)
        pixels *= std::sqrt(MOST_BOX_PIXELS / area);
    const QString what = QStringLiteral("box %1 %2 %3 %4")
                             .arg(_color.name(QColor::HexArgb))
                             .arg(_radius)
                             .arg(outlined ? _outlineColor.name(QColor::HexArgb) : QString())
                             .arg(outlined ? _outlineWidth : 0);
    return pictures()->smoothNode(*this, what, pixels, [this](QPainter& painter) { paint(painter); });
}

void RoundedBox::paint(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal outline = _outlineColor.alpha() > 0 ? std::max(0.0, _outlineWidth) : 0;
    const qreal radius = std::clamp(_radius, 0.0, std::min(width(), height()) / 2);
    // The pen is centred on the path, which runs half its width inside the edge.
    const qreal inset = outline / 2;
    const qreal innerRadius = std::max(0.0, radius - inset);
    painter.setPen(outline > 0 ? QPen(_outlineColor, outline) : QPen(Qt::NoPen));
    painter.setBrush(_color);
    painter.drawRoundedRect(boundingRect().adjusted(inset, inset, -inset, -inset), innerRadius, innerRadius);
}
