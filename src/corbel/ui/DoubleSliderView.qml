// The track, the chosen range and the two knobs of a DoubleSlider.
import QtQuick
import Solk.Kit

Item {
    id: view

    required property DoubleSlider slider

    implicitWidth: slider.trackLength
    implicitHeight: 50

    component Bar: AtlasImage {
        y: 8
        height: 20
        grid: Qt.rect(8, 8, 16, 16)
    }

    component Knob: AtlasImage {
        id: knob

        property real centre
        // Which way its touch area reaches past it: away from the other knob, which may overlap it.
        property real reach

        signal dragged(real stageX)

        x: centre - width / 2
        y: 2
        height: width
        name: "check-selected-up-icon"
        Accessible.role: Accessible.Slider

        DragGrip {
            x: Math.min(0, knob.reach)
            y: -14
            width: knob.width + Math.abs(knob.reach)
            height: knob.height - 2 * y
            onDragged: stageX => knob.dragged(stageX)
        }
    }

    // Puts the track in the middle of the control.
    Item {
        x: (view.width - view.slider.trackLength) / 2 - view.slider.trackX
        y: 7

        Bar {
            x: view.slider.trackX
            width: view.slider.trackLength
            name: "background-down-skin"
        }
        Bar {
            x: view.slider.leftX
            width: view.slider.rightX - x
            name: "tab-down-skin"
        }
        Knob {
            centre: view.slider.leftX
            width: view.slider.knobSize
            reach: -20
            Accessible.name: "Minimum"
            onDragged: stageX => view.slider.dragLeftKnob(stageX)
        }
        Knob {
            centre: view.slider.rightX
            width: view.slider.knobSize
            reach: 20
            Accessible.name: "Maximum"
            onDragged: stageX => view.slider.dragRightKnob(stageX)
        }
    }
}
