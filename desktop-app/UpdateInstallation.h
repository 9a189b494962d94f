#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

class ZkApplication;

// Installs an update downloaded in an earlier run, before anything else of the client starts: the
// image named in the marker of the user directory is checked against its detached signature,
// unpacked into a new folder of the user directory, its version (".updater/version") is checked to
// be no older than the running one, and the update script it carries (".updater/update.sh") is
// started with bash, detached, with the installation directory and that folder as its arguments.
// Without a marker, images left from earlier downloads are deleted. Returns true when the script
// was started: the program then exits at once, so that the script can replace it. Nothing happens
// when the command line holds "--noUpdate".
bool checkAndInstallUpdate(const ZkApplication& application);

// The same step on explicit inputs: the program's arguments, the user directory, the installation
// directory handed to the script and the working directory the script starts in.
bool installUpdate(
    const QStringList& arguments, const QDir& userDir, const QString& installDir, const QString& workingDir);
