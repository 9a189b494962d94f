#pragma once

#include "data/journal/JournalEntry.h"
#include "data/label/Label.h"
#include "data/label/LabelListModel.h"

#include <QDateTime>

// A history entry as the history's service makes it of the PBX's event for an inbound,
// annotatable call from Erin Evans, with one label; the label sent again under its name replaces
// it, as the service's updates of an entry do. The views that show an entry take it as the
// history's controller hands it to them.
class HistoryEntryFixture
{
public:
    HistoryEntryFixture(const QString& labelName, const QString& labelValue)
        : entry(data::JournalEntry::newShared())
    {
        entry->setName(QStringLiteral("journal/entry-1"));
        entry->setDisplayName(QStringLiteral("Erin Evans"));
        entry->setNumber(QStringLiteral("+49301234"));
        entry->setInbound(true);
        entry->setAnnotatable(true);
        entry->setTime(QDateTime::currentDateTime());
        entry->setDuration(42);
        setLabel(labelName, labelValue);
    }

    void setLabel(const QString& name, const QString& value) const
    {
        entry->labelList()->addLabel(
            data::Label::newShared(QStringLiteral("labels/label-1"), name, value, 0, true));
    }

    data::JournalEntryPtr entry;
};
