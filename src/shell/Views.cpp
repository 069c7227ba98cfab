#include "shell/Views.h"

#include "kit/base/StageAccessibility.h"

#include <QQuickItem>

Views::Views()
{
    _engine.addImportPath("qrc:/qt/qml");
}

QQuickItem* Views::create(const QString& view, QQuickItem* parent, const QVariantMap& properties)
{
    const QUrl url("qrc:/qt/qml/Solk/" + view + ".qml");
    const auto [entry, isNew] = _components.try_emplace(view, &_engine, url);
    QQmlComponent& component = entry->second;
    // Loading the view has loaded the modules it imports, and those have put their own descriptions for
    // assistive technology in front of the stage's.
    if (isNew)
        stageAccessibility::install();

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
