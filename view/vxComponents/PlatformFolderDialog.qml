import QtQuick
import QtQuick.Dialogs

// The platform's folder dialog as LazyFileDialog opens it.
FolderDialog { }
