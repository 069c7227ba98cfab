// The app's window. Its content item is the stage, stretched over the whole window whatever its size.
#pragma once

#include "kit/Stage.h"

class FocusKeeper;

#include <QQuickWindow>

class StageWindow : public QQuickWindow
{
    Q_OBJECT

public:
    explicit StageWindow(QSize size);

signals:
    /// The back key or Escape, unless a pop-up or the focused control had a use for it.
    void backPressed();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Stretch;

    void fitStage(QSize size);
    void followKeyboard();
    void handleBackKey(QKeyEvent* event);
    void focusNextInput(bool forward);
    bool scrollByKey(const QKeyEvent& event);

    Stage _stage;
    Stretch* _stretch;
    /// Where the keyboard focus goes back to, and whether the page scrolls to it.
    FocusKeeper* _focus;
};
