/*
 * Sends events and data up the chain of QObject parents by emitting the matching signal on the
 * sender itself and then on every ScreenNode above it.
 */
#include "components/ScreenNode.h"

namespace {

template <typename Emit>
void bubble(QObject* from, Emit emitOn)
{
    for (QObject* object = from; object; object = object->parent()) {
        // Parents of other types are passed over without ending the walk.
        if (auto* node = qobject_cast<ScreenNode*>(object))
            emitOn(node);
    }
}

} // namespace

void ScreenNode::dispatchEvent(const QString& type)
{
    bubble(this, [&](ScreenNode* node) { emit node->eventDispatched(type); });
}

void ScreenNode::sendData(const ScreenData& data)
{
    bubble(this, [&](ScreenNode* node) { emit node->dataSent(data); });
}
