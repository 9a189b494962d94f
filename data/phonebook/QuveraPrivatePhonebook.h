#pragma once

#include "data/phonebook/QuveraPhonebook.h"

namespace data {

// The signed-in user's private phonebook on the PBX; always editable.
class QuveraPrivatePhonebook : public QuveraPhonebook
{
    Q_OBJECT

public:
    explicit QuveraPrivatePhonebook(SignedInUser* account);
    ~QuveraPrivatePhonebook() override;

    QString name() const override { return QStringLiteral("QuveraPrivatePhonebook"); }
    QString title() const override { return tr("Private"); }
    bool editable() const override;
};

} // namespace data
