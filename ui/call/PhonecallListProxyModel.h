#pragma once

#include <QSortFilterProxyModel>

namespace ui {

// The user's calls for one part of the call views: all of them, the held, the busy or the
// conference calls, always without the call whose id the view leaves out (the active call).
class PhonecallListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(FilterMode filterMode READ filterMode WRITE setFilterMode NOTIFY filterModeChanged FINAL)
    // The views hand the id over as a number (JavaScript's numbers are doubles, which hold every id).
    Q_PROPERTY(double activeCallId READ activeCallIdAsNumber WRITE setActiveCallIdFromNumber NOTIFY
            activeCallIdChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    enum FilterMode {
        ShowAll = 0,
        ShowHoldCalls = 1,
        ShowBusyCalls = 2,
        ShowConferenceCalls = 3,
    };
    Q_ENUM(FilterMode)

    // The id with which the views say that no call is left out.
    static constexpr qint64 NoCall = -2;

    explicit PhonecallListProxyModel(QObject* parent = nullptr);
    ~PhonecallListProxyModel() override;

    FilterMode filterMode() const { return m_filterMode; }
    // Always re-runs the filter and signals, also with the same mode.
    void setFilterMode(FilterMode mode);
    qint64 activeCallId() const { return m_activeCallId; }
    double activeCallIdAsNumber() const { return double(m_activeCallId); }
    void setActiveCallIdFromNumber(double id) { setActiveCallId(qint64(id)); }
    void setActiveCallId(qint64 id);
    int count() const { return rowCount(); }

Q_SIGNALS:
    void filterModeChanged();
    void activeCallIdChanged();
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    FilterMode m_filterMode = ShowAll;
    qint64 m_activeCallId = NoCall;
};

} // namespace ui
