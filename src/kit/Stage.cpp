/*
 * Hands the one C++ stage to QML and signals changes of the window size, from which height and
 * scale are computed, and of the keyboard's overlap.
 */
#include "kit/Stage.h"

#include "platform/Platform.h"

Stage* Stage::create(QQmlEngine* /*engine*/, QJSEngine* /*scriptEngine*/)
{
    // Keeps the QML engine from deleting an object that C++ owns.
    QJSEngine::setObjectOwnership(&current(), QJSEngine::CppOwnership);
    return &current();
}

bool Stage::isTablet() const
{
    return Platform::device().isTablet();
}

void Stage::setWindowSize(QSize size)
{
    if (std::exchange(_windowSize, size) != size)
        emit resized();
}

void Stage::setKeyboardOverlap(qreal overlap)
{
    if (std::exchange(_keyboardOverlap, overlap) != overlap)
        emit keyboardOverlapChanged();
}
