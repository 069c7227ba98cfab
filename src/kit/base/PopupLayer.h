// The base of the pop-ups. Wherever it is declared, it covers the whole stage while it is open and keeps
// touches and keys from what lies below. It lives as long as the item that declares it.
#pragma once

#include <QQuickItem>

class PopupLayer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool opened READ isOpened WRITE setOpened NOTIFY openedChanged)
    Q_PROPERTY(bool closesOnTapOutside MEMBER _closesOnTapOutside NOTIFY policyChanged)
    /// What a tap must miss to be outside.
    Q_PROPERTY(QQuickItem* frame MEMBER _frame NOTIFY policyChanged)

public:
    explicit PopupLayer(QQuickItem* parent = nullptr);
    ~PopupLayer() override;
    PopupLayer(const PopupLayer&) = delete;
    PopupLayer& operator=(const PopupLayer&) = delete;

    /// The open pop-up that lies over all others, if any.
    [[nodiscard]] static PopupLayer* topmost();

    [[nodiscard]] bool isOpened() const { return _opened; }
    void setOpened(bool opened);
    Q_INVOKABLE void open() { setOpened(true); }
    Q_INVOKABLE void close() { setOpened(false); }
    /// Closes it on the user's behalf.
    void dismiss();

signals:
    void openedChanged();
    void policyChanged();
    /// It was closed by the back key or by a tap outside.
    void dismissed();

protected:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void wheelEvent(QWheelEvent* event) override { event->accept(); }

private:
    void showOrHide();
    void follow(const QEventPoint& point);

    bool _opened = false;
    bool _closesOnTapOutside = false;
    bool _pressedOutside = false;
    QQuickItem* _frame = nullptr;
    QPointer<QQuickItem> _focusBefore;
};
