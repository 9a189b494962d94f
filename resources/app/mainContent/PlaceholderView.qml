import QtQuick
import qvComponents

// The view of an area that comes later: its icon and title.
PlaceholderPanel {
}
