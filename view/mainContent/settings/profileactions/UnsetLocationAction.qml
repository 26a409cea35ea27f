import QtQuick

// Nothing to set.
Item {}
