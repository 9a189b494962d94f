.pragma library

// The views' root is the app module's folder: popup and toast paths ("roster/X.qml") name files
// under it. A path that starts with the shared components' module ("qvComponents/X.qml") names
// that module's file, which lies beside the app module under qrc:/qt/qml/.
function viewUrl(path) {
    const sharedModule = "qvComponents/";
    return Qt.resolvedUrl((path.startsWith(sharedModule) ? "../../" : "../") + path);
}
