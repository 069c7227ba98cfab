/*
 * Fills the tables of styles by control kind once, at construction, and answers look-ups by kind
 * and name from them.
 */
#include "theme/StyleRegistry.h"

StyleRegistry::StyleRegistry()
{
    addLabelStyles();
    addButtonStyles();
    addInputStyles();
    addListStyles();
    addContainerStyles();
    addSelectorStyles();
}

const Style& StyleRegistry::find(Look::Kind kind, const QString& name) const
{
    const Styles& styles = _styles.at(kind);
    const auto named = styles.find(name);
    // The empty key is the default style; a table without one makes at() throw.
    return named != styles.end() ? named->second : styles.at({});
}

QStringList StyleRegistry::names(Look::Kind kind) const
{
    QStringList names;
    for (const auto& [name, style] : _styles.at(kind))
        names << name;
    return names;
}
