// A burst of toasts into the toast controller's model with its four area proxies, beside the same
// toast objects appended to a plain list model with one sorting proxy.
#include "data/toast/Toast.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"
#include "ui/toast/ToastModel.h"
#include "ui/toast/ToastProxyModel.h"

#include <QAbstractListModel>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSharedPointer>
#include <QSortFilterProxyModel>

#include <benchmark/benchmark.h>

namespace {

// The category goes along with each info() call below; main() mutes its info level by the same
// string, so the two must stay equal.
Q_LOGGING_CATEGORY(lcBench, "bench.toasts")

constexpr int Burst = 1000;

// The yardstick: rows appended one by one, nothing else.
class PlainListModel : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex& = QModelIndex()) const override { return int(m_rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // An invalid index has row -1 and ends here too, as m_rows.at() must not get a row outside
        // the list.
        if (role != Qt::UserRole || index.row() < 0 || index.row() >= m_rows.size())
            return {};
        // The variant carries the raw pointer while the list keeps ownership, so it is valid only
        // as long as another reference or the row itself remains.
        return QVariant::fromValue(m_rows.at(index.row()).data());
    }
    void append(const QSharedPointer<data::ui::Toast>& toast)
    {
        // Must come before the append, while size() is still the new row's index: with 3 rows,
        // first and last are both 3.
        beginInsertRows(QModelIndex(), int(m_rows.size()), int(m_rows.size()));
        m_rows << toast;
        endInsertRows();
    }
    void clear()
    {
        beginResetModel();
        m_rows.clear();
        endResetModel();
    }

private:
    QList<QSharedPointer<data::ui::Toast>> m_rows;
};

// Registry, services and controller are set up once before the loop, so the setup is not in the
// figure.
void BM_ToastControllerBurst(benchmark::State& state)
{
    service::Registry registry;
    registry.add(new ui::QuveraTheme);
    registry.add(new service::ToastService);
    auto* controller = new ui::ToastController;
    registry.add(controller);
    controller->setRegistry(&registry);
    controller->initController();
    for (auto _ : state) {
        // Odd toasts get 5000 and even ones -1, 500 of each in a burst; the plain loop alternates
        // alike to stay comparable.
        for (int i = 0; i < Burst; ++i)
            controller->info(lcBench(), QStringLiteral("Toast %1").arg(i), QString(), i % 2 ? 5000 : -1);
        state.PauseTiming();
        benchmark::DoNotOptimize(controller->infoToastProxyModel()->rowCount());
        controller->toasts()->clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Burst);
}

void BM_PlainListModelBurst(benchmark::State& state)
{
    PlainListModel model;
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setDynamicSortFilter(true);
    // Without a sort column the proxy would keep source order. The default sort role is
    // Qt::DisplayRole, for which data() returns an empty variant, so all rows compare as equal.
    proxy.sort(0);
    for (auto _ : state) {
        for (int i = 0; i < Burst; ++i) {
            // Creating the toast is inside the timed part.
            model.append(QSharedPointer<data::ui::Toast>::create(QString(), QStringLiteral("Toast %1").arg(i),
                i % 2 ? 5000 : -1, data::ui::Toast::Info, QVariantMap(), nullptr));
        }
        state.PauseTiming();
        benchmark::DoNotOptimize(proxy.rowCount());
        // Drops the last references, so the toasts are destroyed while the clock is paused.
        model.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Burst);
}

} // namespace

// The time shown is per burst: 2 ms would mean 2 µs a toast.
BENCHMARK(BM_ToastControllerBurst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainListModelBurst)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Without a display it runs offscreen, as the tests do.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The constructor picks the platform plugin, so QT_QPA_PLATFORM has to be set before it.
    QGuiApplication app(argc, argv);
    // The toasts are logged as the controller always does; the log goes nowhere here.
    QLoggingCategory::setFilterRules(QStringLiteral("bench.toasts.info=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
