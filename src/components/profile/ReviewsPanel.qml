// A profile's reviews. Children follow the rows, such as the line for a profile without any.
import QtQuick
import Solk.Components

ProfilePanel {
    id: panel

    required property ReviewsList reviews

    Repeater {
        model: panel.reviews

        ReviewsItemView {}
    }
}
