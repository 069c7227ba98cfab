// What a style gives a control in one state. Controls that look alike share one, and bind to it.
#pragma once

#include "theme/Style.h"

#include <QObject>

// Turns a style and a control state into values that QML can bind to. The constructor resolves the
// parts that vary by state into const members; the getters read the rest from the style itself.
// Nothing changes after construction, which is why the properties can be CONSTANT: a control that
// changes state needs another look from SOLKTheme::look(), not a signal from this one.
class Look : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by Theme.look()")
    Q_PROPERTY(Skin skin MEMBER skin CONSTANT)
    Q_PROPERTY(QFont font MEMBER font CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(bool iconVisible MEMBER iconVisible CONSTANT)
    Q_PROPERTY(bool iconAtEnd READ iconAtEnd CONSTANT)
    Q_PROPERTY(QPointF iconPosition READ iconPosition CONSTANT)
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(int height READ height CONSTANT)
    Q_PROPERTY(int leftPadding READ leftPadding CONSTANT)
    Q_PROPERTY(int topPadding READ topPadding CONSTANT)
    Q_PROPERTY(int rightPadding READ rightPadding CONSTANT)
    Q_PROPERTY(int bottomPadding READ bottomPadding CONSTANT)
    Q_PROPERTY(int gap READ gap CONSTANT)
    Q_PROPERTY(QSizeF touchSize READ touchSize CONSTANT)
    Q_PROPERTY(bool centered READ isCentered CONSTANT)
    Q_PROPERTY(qreal opacity READ opacity CONSTANT)

public:
    /// The kinds of control. Each has a default style and style names of its own.
    enum Kind {
        // The kinds are the keys of StyleRegistry's map. Its find() and names() throw for a kind
        // without a table there, and find() also needs the table's default entry when a name is
        // unknown.
        Alert,
        Button,
        ButtonGroup,
        Callout,
        Check,
        Drawers,
        GroupedListBox,
        GroupHeader,
        Header,
        HtmlText,
        Label,
        ListBox,
        ListRow,
        PageIndicator,
        Panel,
        PickerList,
        ProgressBar,
        Radio,
        ScrollBar,
        ScrollContainer,
        ScrollText,
        TabBar,
        TextArea,
        TextInput,
        /// A text that is part of another control.
        TextRenderer,
        ToggleSwitch,
    };
    Q_ENUM(Kind)

    Look(const Style& style, ControlState state, QObject* parent);

    [[nodiscard]] bool iconAtEnd() const { return _style.iconAtEnd; }
    [[nodiscard]] QPointF iconPosition() const { return _style.iconPosition; }
    [[nodiscard]] int width() const { return _style.size.width(); }
    [[nodiscard]] int height() const { return _style.size.height(); }
    [[nodiscard]] int leftPadding() const { return _style.padding.left(); }
    [[nodiscard]] int topPadding() const { return _style.padding.top(); }
    [[nodiscard]] int rightPadding() const { return _style.padding.right(); }
    [[nodiscard]] int bottomPadding() const { return _style.padding.bottom(); }
    [[nodiscard]] int gap() const { return _style.gap; }
    [[nodiscard]] QSizeF touchSize() const { return _style.touchSize; }
    // Any other alignment, such as the picker button's Qt::AlignLeft, counts as not centred.
    [[nodiscard]] bool isCentered() const { return _style.alignment == Qt::AlignHCenter; }
    [[nodiscard]] qreal opacity() const { return _style.opacity; }

    const Skin skin;
    const QFont font;
    const QColor color;
    const QString icon;
    // False only for an unselected control whose style shows the icon just when selected. `icon`
    // can still name an image then.
    const bool iconVisible;

private:
    // Not a copy, so the style has to outlive the look. Styles in the registry's std::map keep
    // their addresses when others are added.
    const Style& _style;
};
