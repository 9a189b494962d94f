#pragma once

#include "data/label/Label.h"

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>
#include <QStringList>

namespace qv::cmd::router {
class LabelList;
}

namespace data {

class LabelListProxyModel;

// A list of labels: the PBX's whole catalogue on the account, or the labels of one call, history
// entry or phonebook entry. Holds its labels by shared pointer only; `visibleLabels` is the
// filtered view the pickers show.
class LabelListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/label/LabelListProxyModel.h")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    Q_PROPERTY(data::LabelListProxyModel* visibleLabels READ visibleLabels CONSTANT FINAL)

public:
    enum Roles { LabelRole = Qt::UserRole + 1, LabelPtrRole, DisplayNameRole, ValueRole };

    explicit LabelListModel(QObject* parent = nullptr);
    // Deep copies of the other's labels, under the other's parent.
    explicit LabelListModel(const LabelListModel* other);
    LabelListModel(const qv::cmd::router::LabelList& list, QObject* parent);
    ~LabelListModel() override;

    // Fill an empty model, sorted by display name.
    void fromCommand(const qv::cmd::router::LabelList& list);
    void fromOther(const QList<QSharedPointer<Label>>& labels);
    // Whether the model holds exactly the labels that fromCommand makes of the list, in any order.
    bool holds(const qv::cmd::router::LabelList& list) const;

    QList<QSharedPointer<Label>> labels() const { return m_labels; }
    // Replaces a label of the same display name, else appends.
    void addLabel(const QSharedPointer<Label>& label);
    void removeLabel(const QString& displayName);
    void clear();
    // Appends the labels to a legacy label list.
    void fillCommand(qv::cmd::router::LabelList& list) const;

    // The text forms of the visible labels.
    operator QList<QString>() const;
    // "Name: value" of every label, visible or not.
    Q_INVOKABLE QStringList toStringList() const;

    int count() const { return int(m_labels.size()); }
    LabelListProxyModel* visibleLabels() const { return m_visibleLabels; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    // A view asks for the catalogue to be fetched again.
    void doRefresh();
    void refreshed();
    void countChanged();

private:
    template<typename Input, typename Make>
    void fill(const Input& input, Make make);

    QList<QSharedPointer<Label>> m_labels;
    LabelListProxyModel* m_visibleLabels = nullptr;
};

} // namespace data
