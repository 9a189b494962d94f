#pragma once

#include <QObject>
#include <QString>

namespace ui {

// One chip under a chat message: an emoji that was given as a reaction, how many gave it, their
// names one a line (the user as "You") and whether the user's own reaction is among them, which a
// click then takes back.
class ReactionChip
{
    Q_GADGET
    Q_PROPERTY(QString emoji MEMBER emoji FINAL)
    Q_PROPERTY(int count MEMBER count FINAL)
    Q_PROPERTY(QString names MEMBER names FINAL)
    Q_PROPERTY(bool own MEMBER own FINAL)

public:
    QString emoji;
    int count = 0;
    QString names;
    bool own = false;

    friend bool operator==(const ReactionChip& a, const ReactionChip& b)
    {
        return a.emoji == b.emoji && a.count == b.count && a.names == b.names && a.own == b.own;
    }
    friend bool operator!=(const ReactionChip& a, const ReactionChip& b) { return !(a == b); }
};

} // namespace ui
