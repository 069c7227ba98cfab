import QtQuick
import Solk.Discovery
import Solk.Screens

BaseScreenView {
    required property DiscoverScreen screen

    base: screen
}
