#include "shell/Views.h"

#include <QQuickItem>

Views::Views()
{
    _engine.addImportPath("qrc:/qt/qml");
}

QQuickItem* Views::create(const QString& view, QQuickItem* parent, const QVariantMap& properties)
{
    const QUrl url("qrc:/qt/qml/Solk/" + view + ".qml");
    QQmlComponent& component = _components.try_emplace(view, &_engine, url).first->second;

    // In two steps, so that the first layout already knows the parent and its size.
    auto* item = qobject_cast<QQuickItem*>(component.beginCreate(_engine.rootContext()));
    if (!item)
        qFatal("%s can't be made: %s", qPrintable(view), qPrintable(component.errorString()));
    item->setParent(parent);
    item->setParentItem(parent);
    item->setSize(parent->size());
    component.setInitialProperties(item, properties);
    component.completeCreate();
    if (component.isError())
        qWarning().noquote() << component.errorString();
    return item;
}
