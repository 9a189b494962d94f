#include "ui/blfset/BlfSetController.h"

#include "data/Account.h"
#include "data/blfset/BlfSetModel.h"
#include "data/blfset/KeyDefinition.h"
#include "data/device/DeviceList.h"
#include "service/blfset/BlfSetService.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "ui/main/MainFormController.h"

#include <QLoggingCategory>
#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcBlfSetController, "controller.BlfSetController")

namespace ui {

namespace {

constexpr int toastDurationMs = 5000;

QString lineKeyName(int number)
{
    return QStringLiteral("Line Key %1").arg(number);
}

} // namespace

BlfSetController::BlfSetController(QObject* parent)
    : AbstractController(parent)
{ }

BlfSetController::~BlfSetController()
{
    delete m_blfSet;
    delete m_resetCallback;
}

void BlfSetController::initController()
{
    m_service = getRegistry()->get<service::BlfSetService>();
    m_resetCallback = new util::ui::Callback;
    connect(m_service.data(), &service::BlfSetService::blfSetReceived, this, &BlfSetController::setBlfSet);
    connect(m_resetCallback, &util::ui::Callback::success, this, [this] {
        m_service->resetBlfSet(m_selectedDeviceId);
        if (getRegistry()->has<MainFormController>())
            emit getRegistry()->get<MainFormController>()->configureBlf();
    });
    connect(m_resetCallback, &util::ui::Callback::failure, this, [this] {
        if (getRegistry()->has<MainFormController>())
            emit getRegistry()->get<MainFormController>()->configureBlf();
    });
}

QString BlfSetController::selectedDeviceName() const
{
    const auto device = account()->devices()->findByIdentifier(m_selectedDeviceId);
    return device ? device->name() : QString();
}

int BlfSetController::adminBlfSetKeyDefinitionsCount() const
{
    return m_service ? m_service->adminBlfSetKeyDefinitionCount() : 0;
}

void BlfSetController::setBlfSet(data::BlfSet* set)
{
    delete m_blfSet;
    m_blfSet = set;
    if (m_blfSet) {
        connect(m_blfSet, &data::BlfSet::keyDataChanged, this, &BlfSetController::markUnsaved);
        connect(m_blfSet->blfSetModel(), &data::BlfSetModel::moved, this, &BlfSetController::reorder);
    }
    setSaved(true);
    emit blfSetChanged();
}

void BlfSetController::setSaved(bool saved)
{
    if (m_saved == saved)
        return;
    m_saved = saved;
    emit savedChanged();
}

void BlfSetController::setSelectedDeviceId(const QString& deviceId)
{
    if (m_selectedDeviceId == deviceId)
        return;
    m_selectedDeviceId = deviceId;
    emit selectedDeviceIdChanged();
}

void BlfSetController::getBlfSetModelForDevice(QString deviceId)
{
    if (!m_saved)
        return;
    setSelectedDeviceId(deviceId);
    m_service->getBlfSet(deviceId);
}

data::KeyDefinition* BlfSetController::newKey(int number)
{
    auto* key = new data::KeyDefinition(m_blfSet);
    key->setKeyName(lineKeyName(number));
    return key;
}

void BlfSetController::addKey()
{
    if (!m_blfSet)
        return;
    data::BlfSetModel* model = m_blfSet->blfSetModel();
    int number = 1;
    if (model->size() > 0) {
        static const QRegularExpression digits(QStringLiteral("[0-9]+"));
        const QRegularExpressionMatch match = digits.match(model->keyDefinitions().last()->keyName());
        bool ok = false;
        const int last = match.hasMatch() ? match.captured(0).toInt(&ok) : 0;
        number = ok ? last + 1 : 1;
    }
    model->addKeyDefinition(newKey(number), -1);
    markUnsaved();
}

void BlfSetController::addKeyAtIndex(int index)
{
    if (!m_blfSet)
        return;
    m_blfSet->blfSetModel()->addKeyDefinition(newKey(1), index);
    reorder();
    markUnsaved();
}

void BlfSetController::reorder()
{
    if (!m_blfSet)
        return;
    int counter = 0;
    for (data::KeyDefinition* key : m_blfSet->blfSetModel()->keyDefinitions()) {
        if (key->keyPermission() == data::KeyDefinition::ReadOnly) {
            const QString lastWord = key->keyName().split(QLatin1Char(' ')).last();
            bool ok = false;
            const int number = lastWord.toInt(&ok, 10);
            counter = ok ? number : 0;
            continue;
        }
        key->setKeyName(lineKeyName(++counter));
    }
}

void BlfSetController::removeByKeyName(QString keyName)
{
    if (!m_blfSet)
        return;
    m_blfSet->blfSetModel()->removeByKeyName(keyName);
    reorder();
    markUnsaved();
}

void BlfSetController::move(int from, int to)
{
    if (!m_blfSet)
        return;
    data::BlfSetModel* model = m_blfSet->blfSetModel();
    const int count = model->size();
    int target = to;
    if (to < count) {
        const int step = from < to ? 1 : -1;
        const QList<data::KeyDefinition*> keys = model->keyDefinitions();
        while (target >= 0 && target < count
            && keys.at(target)->keyPermission() != data::KeyDefinition::ReadWrite)
            target += step;
        if (target < 0 || target >= count)
            return;
    }
    model->swap(from, target);
}

void BlfSetController::save()
{
    if (!m_blfSet)
        return;
    for (const data::KeyDefinition* key : m_blfSet->blfSetModel()->keyDefinitions()) {
        if (!key->isValid()) {
            emit getRegistry()->get<service::ToastService>()->warning(lcBlfSetController(),
                tr("Please resolve invalid key definitions"), QStringLiteral("invalidKeyDefinitions"),
                toastDurationMs);
            return;
        }
    }
    m_service->saveBlfSet(m_selectedDeviceId, m_blfSet->blfSetModel());
}

void BlfSetController::cancel()
{
    m_service->getBlfSet(m_selectedDeviceId);
}

void BlfSetController::reset(QString deviceId)
{
    m_service->resetBlfSet(deviceId);
}

} // namespace ui
