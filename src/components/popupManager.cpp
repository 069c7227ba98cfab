/*
 * Fills the single popup, shows it for its owner and hands an edited text to the callback it was
 * opened with.
 */
#include "components/popupManager.h"

void popupManager::open(QObject* owner, const QString& title, const QString& text,
                        std::function<void(const QString&)> saved)
{
    popupManager& popup = current();
    popup._title = title;
    popup._text = text;
    popup._saved = std::move(saved);
    emit popup.opened();
    popup.showFor(owner);
}

void popupManager::save(const QString& text)
{
    if (!isShown() || !isEditable())
        return;
    // Copied before closing, so that a callback that opens the popup again can replace _saved
    // while this copy runs.
    const auto saved = _saved;
    // The shown form may differ from _text; if the user changed nothing, the stored text goes back
    // instead.
    const QString whole = text == this->text() ? _text : text;
    close();
    saved(whole);
}
