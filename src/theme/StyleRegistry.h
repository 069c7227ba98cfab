// The one place where looks are decided: for each kind of control a default style, and styles by name.
#pragma once

#include "theme/Look.h"

#include <map>

class StyleRegistry
{
public:
    StyleRegistry();

    /// A name that the kind doesn't have gives the kind's default style.
    [[nodiscard]] const Style& find(Look::Kind kind, const QString& name) const;
    /// The empty name, which is that of the default style, comes first.
    [[nodiscard]] QStringList names(Look::Kind kind) const;

private:
    using Styles = std::map<QString, Style>;

    // The tables, in styles/.
    void addLabelStyles();
    void addButtonStyles();
    void addInputStyles();
    void addListStyles();
    void addContainerStyles();
    void addSelectorStyles();

    void add(Look::Kind kind, const Styles& styles) { _styles[kind].insert(styles.begin(), styles.end()); }

    std::map<Look::Kind, Styles> _styles;
};
