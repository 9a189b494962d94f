#pragma once

#include <QSortFilterProxyModel>

namespace data {

class SignedInUser;

// A filtered view of a group's participants, sorted by full name.
class ParticipantListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(FilterType filterType READ filterType WRITE setFilterType NOTIFY filterTypeChanged)

public:
    enum FilterType {
        All = 0,
        // Participants with any media in the running conference.
        ActiveMedia = 1,
        // Participants whose camera is shown: the user's own only while the client sends video.
        ActiveCamera = 2,
    };
    Q_ENUM(FilterType)

    explicit ParticipantListProxyModel(SignedInUser* account);
    ~ParticipantListProxyModel() override;

    FilterType filterType() const { return m_filterType; }
    void setFilterType(FilterType type);
    // Filters and sorts again.
    void update();

signals:
    void filterTypeChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    SignedInUser* m_account;
    FilterType m_filterType = All;
};

} // namespace data
