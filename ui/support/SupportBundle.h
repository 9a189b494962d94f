#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <functional>

namespace ui {

// The support information zip: a filtered copy of the user directory, a consistent copy of the
// log database and a system-information text, zipped from a staging directory inside the user
// directory that is removed afterwards. Blocking: it runs on a worker thread, touching no object
// of the main thread.
//
// Left out of the copy: databases and their journals and write-ahead files, locks, installers and
// archives, temporary files, earlier bundles, the API token, hidden entries, and every file of
// the SIP stack that can hold a password (its configuration and its key stores).
class SupportBundle
{
public:
    struct Input
    {
        QString userDir;
        QString logDbPath;
        QString systemInformation;
        // The folder that receives the zip, a local path.
        QString targetFolder;
        // Called on the worker thread with the staging directory just before it is zipped.
        std::function<void(const QDir&)> beforeZip;
    };

    struct Result
    {
        bool ok = false;
        // The zip written, when ok.
        QString zipPath;
        // Set when the staging directory could not be made (nothing is reported to the user then).
        bool stagingFailed = false;
    };

    static constexpr const char* stagingName = "quveraSupportInfo";

    static Result create(const Input& input);

    // Whether an entry of the user directory (or of one of its subdirectories) stays out.
    static bool isExcluded(const QFileInfo& entry);
    // The recursive filtered copy from one directory into another; failed copies are skipped.
    static void copySupportInfos(const QString& source, const QString& target);
    // Copies an SQLite database with SQLite's online backup, so that a database that is being
    // written (also one with a write-ahead log) arrives whole. False when it could not.
    static bool backupDatabase(const QString& source, const QString& target);
    // "quveraSupportInfo.zip" in the folder, else the first free "quveraSupportInfo(n).zip".
    static QString nextZipPath(const QString& folder);
};

} // namespace ui
