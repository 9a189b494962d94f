#pragma once

#include "data/phonebook/QuveraPhonebook.h"

namespace data {

// The PBX's company phonebook; editable for phonebook managers.
class QuveraGlobalPhonebook : public QuveraPhonebook
{
    Q_OBJECT

public:
    explicit QuveraGlobalPhonebook(SignedInUser* account);
    ~QuveraGlobalPhonebook() override;

    QString name() const override { return QStringLiteral("QuveraGlobalPhonebook"); }
    QString title() const override { return tr("Company"); }
    bool editable() const override;
};

} // namespace data
