// A tappable remote picture over a placeholder. `pic.source` is the loaded picture, a null image until then.
import QtQuick
import Solk.Kit

PictureBase {
    id: container

    readonly property ImageCacheLoader pic: loader

    covered: loader.hasSource

    ImageCacheLoader {
        id: loader

        anchors.fill: parent
        url: container.url
    }
}
