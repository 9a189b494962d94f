#include "data/toast/Toast.h"
#include "service/fax/PDFFaxJob.h"
#include "support/StoreFixture.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/loader/DataModels.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"
#include "ui/toast/ToastModel.h"

#include <QDirIterator>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcTest, "test.toastviews")

// The items under item in the visual tree with that object name (delegates have no QObject
// parent in the tree).
QList<QQuickItem*> itemsNamed(QQuickItem* item, const QString& name)
{
    QList<QQuickItem*> found;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (child->objectName() == name)
            found << child;
        found << itemsNamed(child, name);
    }
    return found;
}

// The contrast ratio of two colours (1 to 21) as accessibility guidelines measure it; body text
// wants at least 4.5.
double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel
            = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// The toast areas of the main window as the views draw them: a toast that times out removes
// itself after its interval, error toasts stay until closed, a permanent one has a close button.
class TestToastViews : public QObject
{
    Q_OBJECT

private:
    // The texts shown by the view, as its toast labels carry them.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const QQuickItem* label : itemsNamed(m_root.get(), u"toastText"_s))
            texts << label->property("text").toString();
        texts.sort();
        return texts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_fixture = new StoreFixture;
        m_fixture->start();
        auto* theme = new ui::QuveraTheme;
        m_fixture->registry.add(theme);
        theme->setRegistry(&m_fixture->registry);
        theme->initController(); // registers the theme's QML type
        ui::registerDataModels();
        m_toasts = new ui::ToastController;
        m_fixture->registry.add(m_toasts);
        m_toasts->setRegistry(&m_fixture->registry);
        m_toasts->initController();

        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        ui::ViewSingletons::publish(m_engine.get(), u"ToastController"_s, m_toasts);
        QQmlComponent component(m_engine.get());
        component.setData(R"(
            import QtQuick
            import net.quvera.shell
            import "qrc:/qt/qml/app/view"
            Column {
                width: 400
                ToastArea { width: 400; model: ToastController.errorToastProxyModel }
                ToastArea { width: 400; model: ToastController.infoToastProxyModel }
                ToastArea { width: 400; model: ToastController.infiniteToastProxyModel }
            })",
            QUrl(u"qrc:/test/ToastViews.qml"_s));
        m_root.reset(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(m_root, qPrintable(component.errorString()));
    }

    void cleanupTestCase()
    {
        m_root.reset();
        m_engine.reset();
        delete m_fixture;
    }

    void infoToastsExpireErrorToastsStay()
    {
        m_toasts->info(lcTest(), u"short"_s, QString(), 100);
        m_toasts->error(lcTest(), u"error"_s, QString(), 100);
        m_toasts->info(lcTest(), u"stays"_s, QString(), -1);
        QTRY_COMPARE(shownTexts(), QStringList({ u"error"_s, u"short"_s, u"stays"_s }));
        QTRY_COMPARE(shownTexts(), QStringList({ u"error"_s, u"stays"_s }));
        QCOMPARE(m_toasts->toasts()->rowCount(), 2);

        // Closing the permanent toast removes it from the controller.
        QList<QQuickItem*> closeButtons;
        for (QQuickItem* button : itemsNamed(m_root.get(), u"toastClose"_s)) {
            if (button->isVisible())
                closeButtons << button;
        }
        QCOMPARE(closeButtons.size(), 2); // the error toast and the permanent one
        QVERIFY(QMetaObject::invokeMethod(closeButtons.first(), "clicked"));
        QTRY_COMPARE(m_toasts->toasts()->rowCount(), 1);
    }

    // Every view of the client compiles: its types resolve (a type of the views' own folder is not
    // shadowed by a module's type of the same name) and no property is set twice, as two merged
    // changes can leave it.
    void viewsCompile_data()
    {
        QTest::addColumn<QString>("file");
        QDirIterator it(u":/"_s, { u"*.qml"_s }, QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext()) {
            const QString file = it.next();
            if (!file.startsWith(u":/qt-project.org/"_s)) // Qt's own controls
                files << file;
        }
        files.sort();
        QVERIFY(files.size() > 40);
        for (const QString& file : files) {
            const QString url = u"qrc"_s + file;
            QTest::newRow(qPrintable(url)) << url;
        }
    }

    void viewsCompile()
    {
        QFETCH(QString, file);
        QQmlComponent component(m_engine.get(), QUrl(file));
        QVERIFY2(component.status() == QQmlComponent::Ready, qPrintable(component.errorString()));
    }

    void restartToastFollowsItsText()
    {
        m_toasts->toasts()->clear();
        m_toasts->addRestartToast(u"A"_s);
        QTRY_COMPARE(shownTexts(), QStringList({ u"A"_s }));
        m_toasts->addRestartToast(u"B"_s);
        QTRY_COMPARE(shownTexts(), QStringList({ u"B"_s }));
    }

    // The countdown of a printed document that sends itself names the job and the number, with
    // the seconds left.
    void faxCountdownToastNamesTheJob()
    {
        m_toasts->toasts()->clear();
        service::fax::PDFFaxJob job(u"job-7"_s, u"/tmp/job-7.pdf"_s, nullptr, true, 30);
        job.setFaxNumber(u"+49 30 1234"_s);
        m_toasts->addCustomToast(lcTest(), data::ui::Toast::Info, u"Send fax"_s, -1,
            u"qvComponents/SendFaxToast.qml"_s, u"PdfFax"_s,
            { { u"pdfFaxJob"_s, QVariant::fromValue<QObject*>(&job) } }, false);
        QTRY_COMPARE(
            shownTexts(), QStringList({ u"Automatically send fax job-7 to +49 30 1234 in 30 second(s)"_s }));
        m_toasts->toasts()->clear();
    }

    // The toast of a failed update download shows its text in a colour that stands out from its
    // background, and its own "Close" removes it.
    void retryUpdateToastIsReadable()
    {
        m_toasts->toasts()->clear();
        const QString text = u"Update download failed. You can retry now or wait for an automatic update."_s;
        m_toasts->addCustomToast(lcTest(), data::ui::Toast::Warning, text, -1,
            u"qvComponents/RetryUpdateToast.qml"_s, u"UpdateInfo"_s, {}, false);
        QTRY_COMPARE(shownTexts(), QStringList({ text }));
        QQuickItem* label = itemsNamed(m_root.get(), u"toastText"_s).value(0);
        QVERIFY(label);
        QQuickItem* frame = label->parentItem();
        while (frame && !frame->property("radius").isValid())
            frame = frame->parentItem();
        QVERIFY(frame);
        const QColor foreground = label->property("color").value<QColor>();
        const QColor background = frame->property("color").value<QColor>();
        QVERIFY2(contrast(foreground, background) >= 4.5,
            qPrintable(foreground.name() + u" on "_s + background.name()));

        QList<QQuickItem*> closeButtons = itemsNamed(m_root.get(), u"closeButton"_s);
        QCOMPARE(closeButtons.size(), 1);
        QVERIFY(QMetaObject::invokeMethod(closeButtons.first(), "clicked"));
        QTRY_COMPARE(m_toasts->toasts()->rowCount(), 0);
    }

private:
    StoreFixture* m_fixture = nullptr;
    ui::ToastController* m_toasts = nullptr;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickItem> m_root;
};

QTEST_MAIN(TestToastViews)
#include "tst_toastviews.moc"
