#pragma once

#include "data/journal/JournalAnnotation.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

namespace data {

// The notes, annotations and transcription of one call-history entry, newest first once sorted.
class JournalAnnotationListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Roles { AnnotationRole = Qt::UserRole, AuthorRole, MetaRole };

    explicit JournalAnnotationListModel(QObject* parent = nullptr);
    ~JournalAnnotationListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Appends unless an annotation of the same event id is present.
    void add(const JournalAnnotationPtr& annotation);
    bool contains(const QString& eventId) const;
    void sortByTimeStamp();
    JournalAnnotationPtr first() const;
    JournalAnnotationPtr last() const;
    bool isEmpty() const { return m_annotations.isEmpty(); }
    QList<JournalAnnotationPtr> allAnnotations() const { return m_annotations; }
    QStringList toStringList() const;

Q_SIGNALS:
    void countChanged();

private:
    QList<JournalAnnotationPtr> m_annotations;
};

} // namespace data
