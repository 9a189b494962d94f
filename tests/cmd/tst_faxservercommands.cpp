/*
 * Checks the protobuf text of the fax job requests and the writer that copies a Faxdevice into its
 * legacy message. Each request row pairs a command with its full expected text, and the writer
 * rows go from a list of keys and values to the decoded message.
 */
#include "CommandTesting.h"
#include "cmd/faxserver/CancelJob.h"
#include "cmd/faxserver/Faxdevice.h"
#include "cmd/faxserver/NewJobInfo.h"

#include <QTest>

using namespace qv::cmd::faxserver;

class TestFaxserverCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestWireForm_data()
    {
        addWireFormColumns();
        // The expected text holds exactly the four fields set here, and no field about
        // notification.
        QTest::newRow("new job: never notify") << command<NewJobInfo>([](NewJobInfo& j) {
            j.setId("job-1");
            j.setFax("+4930555");
            j.setTag("Invoice 42");
            j.setPrefix("auto");
        })
                                               << "newJobInfo {\n  id: \"job-1\"\n  fax: \"+4930555\"\n  "
                                                  "tag: \"Invoice 42\"\n  prefix: \"auto\"\n}\n";
        // A tag that was never set leaves no line in the text, instead of an empty string.
        QTest::newRow("new job without a tag") << command<NewJobInfo>([](NewJobInfo& j) {
            j.setId("job-1");
            j.setFax("+4930555");
            j.setPrefix("auto");
        }) << "newJobInfo {\n  id: \"job-1\"\n  fax: \"+4930555\"\n  prefix: \"auto\"\n}\n";
        QTest::newRow("cancel") << command<CancelJob>([](CancelJob& c) { c.setId("job-1"); })
                                << "cancelJob {\n  id: \"job-1\"\n}\n";
    }
    void requestWireForm() { compareWireForm(); }

    // The fax device inside the user information writes its extension only.
    void faxdeviceWriter_data()
    {
        QTest::addColumn<QStringList>("attributes");
        QTest::addColumn<QString>("decoded");
        QTest::newRow("extension") << QStringList { "extension", "299" } << "extension: \"299\"\n";
        // Keys are case-sensitive: "Extension" is a separate entry, so its value "1" neither
        // replaces 299 nor appears in the output.
        QTest::newRow("other keys are not written") << QStringList { "extension", "299", "email",
            "fax@example.net", "Extension", "1" } << "extension: \"299\"\n";
        QTest::newRow("empty bag: no field") << QStringList {} << "";
    }
    void faxdeviceWriter()
    {
        QFETCH(QStringList, attributes);
        QFETCH(QString, decoded);
        Faxdevice device;
        // Reads the list as key, value, key, value. The bound i + 1 keeps the second access inside
        // the list, and an empty list leaves the device without entries.
        for (int i = 0; i + 1 < attributes.size(); i += 2)
            device.insert(attributes.at(i), attributes.at(i + 1));
        qv::proto::legacy::Faxdevice wire;
        device.fillProtoMsg(&wire);
        QCOMPARE(protocDecode(wire, "qv.proto.legacy.Faxdevice"), decoded);
    }
};

QTEST_GUILESS_MAIN(TestFaxserverCommands)
#include "tst_faxservercommands.moc"
